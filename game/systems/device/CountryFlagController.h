#pragma once

#include "engine/core/Component.h"

namespace ringfort {

/// Maps country codes to flag pictures for tournament standings.
class CountryFlagController : public Component {
public:
};

}  // namespace ringfort
