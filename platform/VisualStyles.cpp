#include "platform/VisualStyles.h"

namespace {
bool gVisualStylesActive = true;
} // namespace

bool VisualStylesActive() {
    return gVisualStylesActive;
}
void SetVisualStylesActive(bool active) {
    gVisualStylesActive = active;
}
