/*
 * Answers country-code lookups from a map built out of CountryFlagSprites, with stored names and
 * queries both passed through Key so that they match in any letter case. The map is built in Start
 * or by the first lookup, whichever comes first; sprites added after that are not found until
 * BuildTable runs again.
 */
#include "game/systems/device/CountryFlagController.h"

#include <cctype>

namespace ringfort {

void CountryFlagController::Start() { BuildTable(); }

void CountryFlagController::BuildTable() {
    _flags.clear();
    // emplace keeps the first entry, so of "de" and "DE" the earlier sprite wins.
    for (const std::string& sprite : CountryFlagSprites) _flags.emplace(Key(sprite), sprite);
    _built = true;
}

std::string CountryFlagController::Key(std::string_view countryCode) {
    std::string key(countryCode);
    // toupper is undefined for negative values, which a plain char can hold, hence the unsigned
    // cast.
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

const std::string& CountryFlagController::GetCountryFlag(std::string_view countryCode) {
    if (!_built) BuildTable();  // asked before its first frame
    if (countryCode.empty()) return UnknownFlag;
    auto found = _flags.find(Key(countryCode));
    return found == _flags.end() ? UnknownFlag : found->second;
}

bool CountryFlagController::HasCountry(std::string_view countryCode) {
    if (!_built) BuildTable();
    return !countryCode.empty() && _flags.count(Key(countryCode)) > 0;
}

}  // namespace ringfort
