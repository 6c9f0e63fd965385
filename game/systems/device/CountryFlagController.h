#pragma once

#include "engine/core/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ringfort {

/// Finds the flag picture of a country code ("DE", "br": letter case does not matter) among the
/// flag sprites the scene gives it, each named by its code, with UnknownFlag for any other code.
/// This game draws no flag pictures and its records carry no player country, so the registry's
/// controller has no sprites and every lookup answers UnknownFlag.
class CountryFlagController : public Component {
public:
    /// The flag sprites by name; each name is a country code.
    std::vector<std::string> CountryFlagSprites;
    /// The sprite for codes without a flag.
    std::string UnknownFlag = "UnknownFlag";

    /// The flag of the code: UnknownFlag for an empty code or a code without a sprite.
    const std::string& GetCountryFlag(std::string_view countryCode);
    /// True when the code has a flag sprite.
    bool HasCountry(std::string_view countryCode);

    /// First run: builds the code table.
    void Start() override;

private:
    void BuildTable();
    static std::string Key(std::string_view countryCode);

    std::map<std::string, std::string> _flags;  // by upper-case code
    bool _built = false;
};

}  // namespace ringfort
