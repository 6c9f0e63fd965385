#pragma once

#include <string>

namespace backend {

/// Search text made into a LIKE pattern that finds it anywhere, with the wildcards and the
/// escape character in it taken literally (the statement says ESCAPE '\').
class LikePattern {
public:
    static std::string Containing(const std::string& text);
};

}  // namespace backend
