#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ringfort {

/// Why a text was not taken as a save.
enum class SaveTextProblem { None, Empty, TooLong, NotASave, NewerVersion, Damaged };

/// A save carried as one line of text, for the clipboard or a file:
///   RINGFORT-SAVE-<version>:<profile bytes in URL-safe Base64>:<checksum>
/// The checksum is the first half of the SHA-256 of everything before its colon, in hexadecimal:
/// it catches a text cut short or changed on the way, not a player who means to change it.
class SaveTextCodec {
public:
    /// What a decoded text gave: the profile bytes, or the problem.
    struct Decoded {
        SaveTextProblem Problem = SaveTextProblem::None;
        std::string Bytes;
        bool Ok() const { return Problem == SaveTextProblem::None; }
    };

    static constexpr std::string_view PREFIX = "RINGFORT-SAVE-";
    static constexpr int VERSION = 1;
    /// Largest profile a text carries (the backend stores no larger one either).
    static constexpr std::size_t MOST_PROFILE_BYTES = 1024 * 1024;
    /// Longest text looked at; anything longer is refused before it is read.
    static constexpr std::size_t MOST_TEXT_CHARS = 64 + (MOST_PROFILE_BYTES + 2) / 3 * 4;

    /// The text line of profile bytes.
    static std::string Encode(std::string_view profileBytes);
    /// The profile bytes of a text line; spaces and line breaks around it are ignored.
    static Decoded Decode(std::string_view text);
    /// What the player is told when a text is refused for problem.
    static std::string Describe(SaveTextProblem problem);

private:
    static std::string Checksum(std::string_view signedPart);
};

}  // namespace ringfort
