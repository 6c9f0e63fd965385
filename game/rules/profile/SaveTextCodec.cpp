/*
 * Wraps profile bytes in a single line of text and unwraps them again. Encode signs the prefix,
 * version and Base64 payload together, so a change to any of them breaks the checksum. Decode
 * works from cheap checks to costly ones and returns at the first problem, with Bytes left empty.
 */
#include "game/rules/profile/SaveTextCodec.h"

#include "engine/io/Crypto.h"

#include <algorithm>
#include <charconv>

namespace ringfort {

namespace {

// 16 bytes give 32 hexadecimal digits.
constexpr std::size_t CHECKSUM_BYTES = 16;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string VersionPrefix() {
    return std::string(SaveTextCodec::PREFIX) + std::to_string(SaveTextCodec::VERSION) + ":";
}

}  // namespace

std::string SaveTextCodec::Checksum(std::string_view signedPart) {
    return Crypto::ToHex(Crypto::Sha256(signedPart).substr(0, CHECKSUM_BYTES));
}

std::string SaveTextCodec::Encode(std::string_view profileBytes) {
    std::string signedPart = VersionPrefix() + Crypto::Base64UrlEncode(profileBytes);
    return signedPart + ":" + Checksum(signedPart);
}

SaveTextCodec::Decoded SaveTextCodec::Decode(std::string_view text) {
    Decoded result;
    // The length is known before a character is looked at, so a huge paste costs nothing more.
    if (text.size() > MOST_TEXT_CHARS) return {SaveTextProblem::TooLong, {}};
    text = Trimmed(text);
    if (text.empty()) return {SaveTextProblem::Empty, {}};
    if (text.substr(0, PREFIX.size()) != PREFIX) return {SaveTextProblem::NotASave, {}};
    std::string_view rest = text.substr(PREFIX.size());
    std::size_t versionEnd = rest.find(':');
    int version = 0;
    // When no colon follows, versionEnd is npos, and the min keeps the parse inside the text. The
    // number must also end exactly at the colon, so "1x:" is refused.
    auto [end, error] = std::from_chars(rest.data(), rest.data() + std::min(versionEnd, rest.size()), version);
    if (versionEnd == std::string_view::npos || error != std::errc() || end != rest.data() + versionEnd || version < 1)
        return {SaveTextProblem::NotASave, {}};
    if (version > VERSION) return {SaveTextProblem::NewerVersion, {}};
    // URL-safe Base64 contains no colon, so the last one starts the checksum.
    std::size_t checksumStart = text.rfind(':');
    std::string_view signedPart = text.substr(0, checksumStart);
    std::string_view checksum = text.substr(checksumStart + 1);
    // The length test comes first because it guards the substr below. For "RINGFORT-SAVE-1:abc"
    // the last colon is the version's own, so signedPart has 15 characters where more than 16 are
    // needed.
    if (signedPart.size() <= PREFIX.size() + versionEnd + 1 ||
        !Crypto::ConstantTimeEquals(checksum, Checksum(signedPart)))
        return {SaveTextProblem::Damaged, {}};
    auto bytes = Crypto::Base64UrlDecode(signedPart.substr(PREFIX.size() + versionEnd + 1));
    // A text within MOST_TEXT_CHARS can still decode to a few bytes over the profile limit, so the
    // size is checked again.
    if (!bytes || bytes->empty() || bytes->size() > MOST_PROFILE_BYTES) return {SaveTextProblem::Damaged, {}};
    result.Bytes = std::move(*bytes);
    return result;
}

std::string SaveTextCodec::Describe(SaveTextProblem problem) {
    switch (problem) {
        case SaveTextProblem::None:
            return "";
        case SaveTextProblem::Empty:
            return "There is no save to import.";
        case SaveTextProblem::TooLong:
            return "This text is too long to be a save.";
        case SaveTextProblem::NotASave:
            return "This is not a Ringfort save.";
        case SaveTextProblem::NewerVersion:
            return "This save is from a newer version of the game.";
        case SaveTextProblem::Damaged:
            return "This save is damaged or incomplete.";
    }
    return "This is not a Ringfort save.";
}

}  // namespace ringfort
