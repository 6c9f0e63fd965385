/*
 * Every effect's question currently gets the same answer, from one shared test of the user.
 */
#include "game/rules/profile/VisualEffects.h"

#include "game/rules/profile/User.h"

namespace ringfort {

// Testing for null first keeps a missing user from being dereferenced.
bool VisualEffects::SwitchOn(const User* user) { return !user || user->IsFXEnabled; }

bool VisualEffects::DeathBurstsOn(const User* user) { return SwitchOn(user); }

bool VisualEffects::BackgroundOn(const User* user) { return SwitchOn(user); }

bool VisualEffects::FloatingTextsOn(const User* user) { return SwitchOn(user); }

}  // namespace ringfort
