#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace ringfort::fuzz {

/// The fuzzer's bytes as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

/// Stops the run as a finding: a property of the reader did not hold for this input.
[[noreturn]] inline void Broken(const char* property) {
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

/// The readers log what they refuse on std::cerr; a fuzzing run refuses millions of inputs.
/// Sanitizer reports write to the descriptor itself and are not affected.
inline void QuietLogs() {
    static bool quiet = [] {
        std::cerr.rdbuf(nullptr);
        return true;
    }();
    (void)quiet;
}

}  // namespace ringfort::fuzz
