#pragma once
// Colours between the model's TColor ($BBGGRR) and Qt. Named system colours are resolved
// against the application palette, so the window follows the desktop's theme.

#include "calendar/Color.h"

#include <QColor>

// Named system colours (tag | system colour index).
enum class SystemColorIndex : int {
    Window = 5,
    WindowText = 8,
    ActiveBorder = 10,
    BtnFace = 15,
    BtnShadow = 16,
    BtnText = 18,
    BtnHighlight = 20,
    InfoBk = 24,
    MenuBar = 30,
};
constexpr TColor SystemColor(SystemColorIndex index) {
    return clSystemColor | static_cast<TColor>(index);
}

inline constexpr TColor clWindow = SystemColor(SystemColorIndex::Window);
inline constexpr TColor clWindowText = SystemColor(SystemColorIndex::WindowText);
inline constexpr TColor clActiveBorder = SystemColor(SystemColorIndex::ActiveBorder);
inline constexpr TColor clBtnFace = SystemColor(SystemColorIndex::BtnFace);
inline constexpr TColor clBtnShadow = SystemColor(SystemColorIndex::BtnShadow);
inline constexpr TColor clBtnText = SystemColor(SystemColorIndex::BtnText);
inline constexpr TColor clBtnHighlight = SystemColor(SystemColorIndex::BtnHighlight);
inline constexpr TColor clInfoBk = SystemColor(SystemColorIndex::InfoBk);
inline constexpr TColor clMenuBar = SystemColor(SystemColorIndex::MenuBar);

// The RGB value of a colour; a system colour is looked up in the application palette.
TColor ColorToRGB(TColor color);
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);
