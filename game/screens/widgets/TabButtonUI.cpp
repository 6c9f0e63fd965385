/*
 * Replaces the base Update, hold repeat included, with a per-frame check of whether the content
 * belongs down.
 */
#include "game/screens/widgets/TabButtonUI.h"

namespace ringfort {

void TabButtonUI::Update() {
    bool down = IsPointerDown() || !IsInteractable();
    if (down != IsContentDown()) MoveContent(down, IsInteractable());
}

}  // namespace ringfort
