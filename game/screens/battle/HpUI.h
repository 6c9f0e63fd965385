#pragma once

#include "engine/core/Component.h"
#include "engine/math/BigNumber.h"
#include "engine/math/Color.h"

#include <string>

namespace ringfort {

class Text;

/// A small health label for a character; touches its text only when the shown value changes.
class HpUI : public Component {
public:
    Text* HPText = nullptr;

    /// Shows the health in the notation without decimals ("1" where it would read "0").
    void SetHealth(const BigNumber& health);
    /// The label's colour.
    void SetTextColor(Color color);
    /// Shows text as it is.
    void SetText(const std::string& text);

private:
    std::string _cachedText;
};

}  // namespace ringfort
