/*
 * Turns a BigNumber into display text. The public methods differ only in how they treat values
 * below 1000; all go through Format, which picks the small or the large path by the exponent. The
 * large path then follows the thread's chosen notation: a table suffix, a suffix built from
 * prefixes, or a power of ten. The helpers append to one string, so sign, digits and suffix must
 * be written in reading order.
 */
#include "game/rules/economy/Methods.h"

#include "engine/math/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ringfort {

namespace {

// Longest built name: 7 groups of three parts of two letters plus a three-letter marker each.
constexpr int ABBREVIATION_BUFFER = 96;

const NumberFormat& InvariantFormat() {
    // Built on the first call and shared by all threads afterwards; initialising a local static is
    // thread-safe.
    static const NumberFormat invariant = NumberFormat::Invariant();
    return invariant;
}

// A fixed stack buffer that avoids allocating while a name is put together. Append does not check
// the capacity, so ABBREVIATION_BUFFER must grow with the number or length of the parts.
struct NameBuffer {
    char Text[ABBREVIATION_BUFFER];
    int Length = 0;

    void Append(std::string_view part) {
        std::copy(part.begin(), part.end(), Text + Length);
        Length += static_cast<int>(part.size());
    }

    // Every occurrence, left to right; the replacement is never longer, so it works in place.
    void ReplaceAll(std::string_view from, std::string_view to) {
        // The write position never passes the read position, because replacements do not lengthen
        // the text; unread characters are therefore never overwritten.
        int write = 0;
        for (int read = 0; read < Length;) {
            if (std::string_view(Text + read, Length - read).starts_with(from)) {
                std::copy(to.begin(), to.end(), Text + write);
                write += static_cast<int>(to.size());
                read += static_cast<int>(from.size());
            } else
                Text[write++] = Text[read++];
        }
        Length = write;
    }
};

thread_local NumberNotation currentNotation = NumberNotation::Short;

// The exponent's place within its group of three, 0..2, for negative exponents too.
int64_t PlaceInGroup(int64_t exponent) { return ((exponent % 3) + 3) % 3; }

}  // namespace

NumberNotation Methods::Notation() { return currentNotation; }

void Methods::SetNotation(NumberNotation notation) { currentNotation = notation; }

// Indexed by the exponent divided by 3, so the position of each entry matters: 10^6 has exponent 6
// and takes entry 2, "M".
const std::array<std::string_view, 102> Methods::StandardNotation = {
    "",     "K",    "M",    "B",    "T",   "q",    "Q",    "s",    "S",    "O",   "N",    "D",    "aa",   "ab",   "ac",
    "ad",   "ae",   "af",   "ag",   "ah",  "ai",   "aj",   "ak",   "al",   "am",  "an",   "ao",   "ap",   "aq",   "ar",
    "as",   "at",   "au",   "av",   "ay",  "az",   "ba",   "bb",   "bc",   "bd",  "be",   "bf",   "bg",   "bh",   "bi",
    "bj",   "bk",   "bl",   "bm",   "OQd", "NQd",  "Qi",   "UQi",  "DQi",  "TQi", "QaQi", "QtQi", "SxQi", "SpQi", "OQi",
    "NQi",  "Se",   "USe",  "DSe",  "TSe", "QaSe", "QtSe", "SxSe", "SpSe", "OSe", "NSe",  "St",   "USt",  "DSt",  "TSt",
    "QaSt", "QtSt", "SxSt", "SpSt", "OSt", "NSt",  "Og",   "UOg",  "DOg",  "TOg", "QaOg", "QtOg", "SxOg", "SpOg", "OOg",
    "NOg",  "Nn",   "UNn",  "DNn",  "TNn", "QaNn", "QtNn", "SxNn", "SpNn", "ONn", "NNn",  "Ce",
};

const std::array<std::array<std::string_view, 10>, 3> Methods::StandardPrefixes = {{
    {"", "U", "D", "T", "Qa", "Qt", "Sx", "Sp", "O", "N"},
    {"", "Dc", "Vg", "Tg", "Qd", "Qi", "Se", "St", "Og", "Nn"},
    {"", "Ce", "Dn", "Tc", "Qe", "Qu", "Sc", "Si", "Oe", "Ne"},
}};

const std::array<std::string_view, 10> Methods::StandardPrefixes2 = {
    "", "MI-", "MC-", "NA-", "PC-", "FM-", "Sx", "Sp", "O", "N",
};

std::string Methods::Notate(BigNumber number, int fractions) { return Format(number, fractions, SmallStyle::Whole); }

std::string Methods::NotateFloat(BigNumber number, int fractions) {
    return Format(number, fractions, SmallStyle::Decimals);
}

std::string Methods::NotateInt(BigNumber number, int fractions) {
    return Format(number, fractions, SmallStyle::Floored);
}

std::string Methods::GetAbbreviation(BigNumber exponent) {
    std::string text;
    AppendAbbreviation(text, exponent.ToInt64());
    return text;
}

std::string Methods::Slice(std::string_view text, int start, int end) {
    const int length = static_cast<int>(text.size());
    // The negative end is resolved before clamping: for "abcdef", start 1 and end -2 become the
    // range 1 to 4, which gives "bcd". An end still negative after that clamps to 0 and yields an
    // empty text.
    if (end < 0) end += length;
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
    if (end <= start) return {};
    return std::string(text.substr(start, end - start));
}

std::string Methods::Format(BigNumber number, int fractions, SmallStyle style) {
    std::string text;
    // Normalised, |x| >= 1000 exactly when the exponent is 3 or more.
    if (number.Exponent() >= 3)
        AppendLarge(text, number, fractions);
    else
        AppendSmall(text, number, fractions, style);
    return text;
}

void Methods::AppendSmall(std::string& out, BigNumber number, int fractions, SmallStyle style) {
    const NumberFormat& format = NumberFormat::Current();
    switch (style) {
        case SmallStyle::Whole:
            number.AppendFixed(out, 0, format, true);
            break;
        case SmallStyle::Decimals:
            number.AppendFixed(out, fractions, format, true);
            break;
        case SmallStyle::Floored:
            // Floor goes toward the lower whole number before formatting, so the fixed format has
            // nothing left to round up.
            number.Floor().AppendFixed(out, 0, format, false);
            break;
    }
}

void Methods::AppendLarge(std::string& out, BigNumber number, int fractions) {
    if (currentNotation != NumberNotation::Short) {
        AppendExponential(out, number, fractions, currentNotation == NumberNotation::Engineering);
        return;
    }
    const int64_t exponent = number.Exponent();
    // 1.234e7 has exponent 7, hence group 2 and a scaled exponent of 1: with two decimals it
    // prints 12.34 followed by "M".
    const int64_t group = exponent / 3;
    // Same mantissa, a smaller power of ten: the scaled value keeps every digit and the sign.
    const BigNumber scaled = BigNumber::FromParts(number.Mantissa(), exponent - group * 3);
    scaled.AppendFixed(out, fractions, InvariantFormat(), false);
    // 302 / 3 is 100, the last table entry used; from 303 on the name is built instead.
    if (exponent <= 302)
        out += StandardNotation[static_cast<size_t>(group)];
    else
        AppendAbbreviation(out, exponent);
}

void Methods::AppendExponential(std::string& out, BigNumber number, int fractions, bool engineering) {
    // Both keep fractions + 1 significant digits where the leading part allows it, so 1.23e45 and
    // 12.3e45 read alike; unlike the short notation, rounding up carries into the next power.
    int64_t exponent = number.Exponent();
    // For 1.23e46 in engineering form the shift is 1: the lead becomes 12.3, one of two decimals
    // is left, and the printed exponent is 46 - 1, giving 12.3e45.
    int64_t shift = engineering ? PlaceInGroup(exponent) : 0;
    double lead = std::abs(number.Mantissa()) * std::pow(10.0, static_cast<double>(shift));
    int decimals = std::max<int>(0, fractions - static_cast<int>(shift));
    std::string digits = InvariantFormat().FormatFixed(lead, decimals, false);
    // The rounded text is read back, since only it shows whether rounding added a digit. 9.999e5
    // with two decimals gives "10.00", so the exponent becomes 6 and the text 1.00e6. The
    // invariant, ungrouped format lets strtod read the whole number.
    if (std::strtod(digits.c_str(), nullptr) >= std::pow(10.0, static_cast<double>(shift + 1))) {
        ++exponent;
        shift = engineering ? PlaceInGroup(exponent) : 0;
        decimals = std::max<int>(0, fractions - static_cast<int>(shift));
        digits = InvariantFormat().FormatFixed(std::pow(10.0, static_cast<double>(shift)), decimals, false);
    }
    // The lead was made from the absolute mantissa, so the sign has to be written here.
    if (number.IsNegative()) out += InvariantFormat().NegativeSign;
    out += digits;
    out += 'e';
    out += std::to_string(exponent - shift);
}

void Methods::AppendAbbreviation(std::string& out, int64_t exponent) {
    // Names count from 10^3 as 0: exponent 303 gives 100, whose digits 0, 0, 1 select only the
    // hundreds prefix "Ce", and 306 gives 101, "UCe".
    int64_t n = exponent / 3 - 1;
    if (n < 0) return;  // below 10^3 there is no name
    // The largest 64-bit exponent leaves n with 19 digits, padded to 21 parts, so 24 entries are
    // enough.
    std::string_view parts[24];
    int count = 0;
    parts[count++] = StandardPrefixes[0][n % 10];
    int place = 0;
    while (n >= 10) {
        n /= 10;
        ++place;
        // Digits come lowest first, and the row cycles through units, tens and hundreds within
        // each group of three.
        parts[count++] = StandardPrefixes[place % 3][n % 10];
    }
    const int topGroup = place / 3;
    while (count % 3 != 0) parts[count++] = std::string_view();
    NameBuffer name;
    // Groups are written highest first, but inside a group the units prefix precedes tens and
    // hundreds.
    for (int i = topGroup; i >= 0; --i) {
        name.Append(parts[3 * i]);
        name.Append(parts[3 * i + 1]);
        name.Append(parts[3 * i + 2]);
        name.Append(StandardPrefixes2[i]);
    }
    // A marker ends in a dash to join what follows. Exponent 3003 gives n = 1000 and "UMI-"; with
    // nothing after it the dash goes, and the replacement below leaves "MI".
    if (name.Length > 0 && name.Text[name.Length - 1] == '-') --name.Length;
    // A lone 1 in front of a group marker is not written.
    name.ReplaceAll("UM", "M");
    name.ReplaceAll("UNA", "NA");
    name.ReplaceAll("UPC", "PC");
    name.ReplaceAll("UFM", "FM");
    out.append(name.Text, name.Length);
}

}  // namespace ringfort
