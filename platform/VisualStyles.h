#pragma once
// One process-wide switch for "visual styles active": when on, themed parts (the combo-box frame)
// are drawn with the current QStyle; when off, the hand-drawn looks are used. Tests switch it to
// reach both.

bool VisualStylesActive();
void SetVisualStylesActive(bool active);
