/*
 * Checks the one-line text a profile is exported as: prefix with version, payload and checksum,
 * parted by colons. Encoded bytes must come back unchanged from decoding, while damaged or foreign
 * texts must yield a specific problem and no bytes. The refusal cases are built by cutting or
 * altering one good text made at start-up, so each row states how it departs from a valid save.
 * The last tests cover the length limit and the messages shown for the problems.
 */
#include "game/rules/profile/SaveTextCodec.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace ringfort;

namespace {

const std::string PROFILE = R"({"Gem":30,"Crown":"1.5E3","HighestWaves":[42]})";

// The text with the character at index replaced by another one of the same alphabet.
std::string WithOneCharacterChanged(std::string text, std::size_t index) {
    // The result is sure to differ from the input: an 'A' becomes 'B' and any other character
    // becomes 'A'. The index must lie inside the text.
    text[index] = text[index] == 'A' ? 'B' : 'A';
    return text;
}

TEST(SaveTextCodecTest, ATextDecodesToTheBytesItWasMadeFrom) {
    // The third sample passes its length, 10, because it starts with a zero byte; built from the
    // bare literal it would be an empty string.
    for (const std::string& bytes :
         {PROFILE, std::string("x"), std::string("\0\xff\x7f binary", 10), std::string(100000, 'q')}) {
        std::string text = SaveTextCodec::Encode(bytes);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with check.
        EXPECT_EQ(text.rfind("RINGFORT-SAVE-1:", 0), 0u);
        EXPECT_EQ(text.find_first_of(" \n\r\t"), std::string::npos) << "one line";
        SaveTextCodec::Decoded decoded = SaveTextCodec::Decode(text);
        // Only the first 40 characters are printed, since the 100000-byte sample would flood the
        // log.
        ASSERT_TRUE(decoded.Ok()) << text.substr(0, 40);
        EXPECT_EQ(decoded.Bytes, bytes);
        // As pasted from a chat or read from a file with its line break.
        EXPECT_EQ(SaveTextCodec::Decode("  " + text + "\r\n").Bytes, bytes);
    }
}

struct BadText {
    const char* What;
    std::string Text;
    SaveTextProblem Problem;
};

// GoogleTest prints a parameter through this operator, so a failing row shows its description
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const BadText& c) { return out << c.What; }

class SaveTextCodecRefuses : public ::testing::TestWithParam<BadText> {};

TEST_P(SaveTextCodecRefuses, WithTheProblemAndNoBytes) {
    SaveTextCodec::Decoded decoded = SaveTextCodec::Decode(GetParam().Text);
    EXPECT_EQ(decoded.Problem, GetParam().Problem);
    // A refusal must not hand over partly decoded bytes, which a caller could otherwise mistake
    // for a profile.
    EXPECT_TRUE(decoded.Bytes.empty());
    EXPECT_FALSE(SaveTextCodec::Describe(decoded.Problem).empty());
}

// Objects at namespace scope are initialised in the order they are defined in the file, so PROFILE
// has to stay above this line.
const std::string GOOD = SaveTextCodec::Encode(PROFILE);
// The index of the first payload character, 16 for this prefix.
const std::size_t PAYLOAD_START = std::string("RINGFORT-SAVE-1:").size();

// The last colon separates payload from checksum, which is why rows cut at rfind(':'). The row
// with the checksum of other bytes joins two well-formed halves, so only comparing them can refuse
// it. Version 0 or a non-number is no save at all, while 2 is reported as newer.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveTextCodecRefuses,
    ::testing::Values(
        BadText{"empty", "", SaveTextProblem::Empty}, BadText{"only spaces", " \r\n\t ", SaveTextProblem::Empty},
        BadText{"cut in the checksum", GOOD.substr(0, GOOD.size() - 1), SaveTextProblem::Damaged},
        BadText{"cut in the payload", GOOD.substr(0, PAYLOAD_START + 10), SaveTextProblem::Damaged},
        BadText{"cut after the version", GOOD.substr(0, PAYLOAD_START), SaveTextProblem::Damaged},
        BadText{"no checksum", GOOD.substr(0, GOOD.rfind(':')), SaveTextProblem::Damaged},
        BadText{"payload character changed", WithOneCharacterChanged(GOOD, PAYLOAD_START + 5),
                SaveTextProblem::Damaged},
        BadText{"last payload character changed", WithOneCharacterChanged(GOOD, GOOD.rfind(':') - 1),
                SaveTextProblem::Damaged},
        BadText{"checksum character changed", WithOneCharacterChanged(GOOD, GOOD.size() - 3), SaveTextProblem::Damaged},
        BadText{"checksum of other bytes",
                GOOD.substr(0, GOOD.rfind(':')) +
                    SaveTextCodec::Encode("other").substr(SaveTextCodec::Encode("other").rfind(':')),
                SaveTextProblem::Damaged},
        BadText{"prefix changed", "RINGFORD" + GOOD.substr(8), SaveTextProblem::NotASave},
        BadText{"lower-case prefix", "ringfort-save-1:" + GOOD.substr(PAYLOAD_START), SaveTextProblem::NotASave},
        BadText{"another game's text", "{\"Gem\": 30}", SaveTextProblem::NotASave},
        BadText{"version missing", "RINGFORT-SAVE-:" + GOOD.substr(PAYLOAD_START), SaveTextProblem::NotASave},
        BadText{"version not a number", "RINGFORT-SAVE-x1:" + GOOD.substr(PAYLOAD_START), SaveTextProblem::NotASave},
        BadText{"version zero", "RINGFORT-SAVE-0:" + GOOD.substr(PAYLOAD_START), SaveTextProblem::NotASave},
        BadText{"version of a newer game", "RINGFORT-SAVE-2:" + GOOD.substr(PAYLOAD_START),
                SaveTextProblem::NewerVersion},
        BadText{"two texts run together", GOOD + GOOD, SaveTextProblem::Damaged},
        BadText{"payload that is not Base64", "RINGFORT-SAVE-1:***", SaveTextProblem::Damaged}));

TEST(SaveTextCodecTest, ATextBeyondTheLimitIsRefusedEvenWhenItIsOtherwiseASave) {
    // A genuine encoding, only too large: nothing but its length can refuse it.
    std::string huge = SaveTextCodec::Encode(std::string(SaveTextCodec::MOST_PROFILE_BYTES + 64, 'z'));
    // Makes sure the sample really is over the limit; otherwise the next check would prove nothing
    // about length.
    ASSERT_GT(huge.size(), SaveTextCodec::MOST_TEXT_CHARS);
    EXPECT_EQ(SaveTextCodec::Decode(huge).Problem, SaveTextProblem::TooLong);
    // The largest profile a text may carry still fits.
    std::string largest = SaveTextCodec::Encode(std::string(SaveTextCodec::MOST_PROFILE_BYTES, 'z'));
    // Ties the two limits together: raising MOST_PROFILE_BYTES without enough room in
    // MOST_TEXT_CHARS would make the largest profile impossible to import.
    EXPECT_LE(largest.size(), SaveTextCodec::MOST_TEXT_CHARS);
    EXPECT_TRUE(SaveTextCodec::Decode(largest).Ok());
}

TEST(SaveTextCodecTest, EveryProblemHasItsOwnMessage) {
    std::set<std::string> messages;
    for (SaveTextProblem problem : {SaveTextProblem::Empty, SaveTextProblem::TooLong, SaveTextProblem::NotASave,
                                    SaveTextProblem::NewerVersion, SaveTextProblem::Damaged})
        messages.insert(SaveTextCodec::Describe(problem));
    // The set drops duplicates, so five entries mean five different messages.
    EXPECT_EQ(messages.size(), 5u);
    EXPECT_EQ(SaveTextCodec::Describe(SaveTextProblem::None), "");
}

}  // namespace
