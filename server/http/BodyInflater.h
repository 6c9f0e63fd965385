#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace backend {

/// Undoes a request body's Content-Encoding, never producing more than a limit: a few hundred
/// kilobytes of gzip can stand for gigabytes.
class BodyInflater {
public:
    enum class Outcome { Ok, TooLarge, Malformed, Unsupported };

    /// Replaces body by its inflated form for encoding ("", "identity", "gzip", "x-gzip",
    /// "deflate"); stops with TooLarge as soon as more than limit bytes have come out.
    static Outcome Inflate(std::string_view encoding, std::string& body, size_t limit);

private:
    static Outcome Run(const std::string& input, int windowBits, size_t limit, std::string& output);
};

}  // namespace backend
