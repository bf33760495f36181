#pragma once
// What the desktop tells a control: the work area (the screen without panels and task bars) of
// the screen a widget is on, and the width of a scroll bar's arrow button.

#include <QRect>

class QWidget;

QRect DesktopWorkArea(const QWidget* widget);
int ScrollBarArrowWidth(const QWidget* widget);
