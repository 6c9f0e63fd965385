/*
 * Sets up a player's unit through the base class and gives its sprite the side's tint.
 */
#include "game/battle/PlayerCharacter.h"

#include "game/battle/CharacterView.h"

namespace ringfort {

void PlayerCharacter::Initialize(const ringfort::UnitData& unitData, bool isHome) {
    (void)isHome;
    Character::Initialize(unitData, true);
    if (SpriteView) SpriteView->Tint = SideColour(true);
}

}  // namespace ringfort
