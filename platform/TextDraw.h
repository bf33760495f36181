#pragma once
// Text drawn on one line into a rectangle, aligned horizontally and vertically, clipped to the
// rectangle and cut with an ellipsis at its end when it does not fit.

#include <QString>
#include <Qt>

class QPainter;
class QRect;

void DrawTextInRect(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text);
