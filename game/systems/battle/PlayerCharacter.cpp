/*
 * Sets up a unit on the home side whatever side is asked for, then tints it to match.
 */
#include "game/systems/battle/PlayerCharacter.h"

#include "game/systems/battle/CharacterView.h"

namespace ringfort {

void PlayerCharacter::Initialize(const ringfort::UnitData& unitData, bool isHome) {
    (void)isHome;
    Character::Initialize(unitData, true);
    if (SpriteView) SpriteView->Tint = SideColour(true);
}

}  // namespace ringfort
