/*
 * Splits marked-up text into styled runs, and holds the UTF-8 and hex colour decoding this needs.
 * Scan walks the raw string, asks ParseTag about each bracketed piece, and reports literal text
 * and recognised tags in order through two callbacks. Parse uses those callbacks to keep colour
 * and size stacks and emit runs, while StripRichTags uses them to rebuild plain text. Sharing the
 * scanner keeps both in agreement on what counts as a tag.
 */
#include "engine/render/RichText.h"

#include <charconv>
#include <cstdint>

namespace ringfort {

namespace {

// Serves both stacks in Parse: colour entries use the first two fields, size entries the last two.
struct Style {
    bool HasColour = false;
    Color Colour;
    float Size = 0.0f;
    bool SizeRelative = false;
};

enum class TagKind { None, Sprite, Colour, EndColour, Size, EndSize, Break };

struct Tag {
    TagKind Kind = TagKind::None;
    int Sprite = 0;
    Color Colour;
    float Size = 0.0f;
    bool SizeRelative = false;
};

// The whole string has to be a number: "12" passes, "12px" and an empty string fail.
bool ParseNumber(std::string_view s, float& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Matches exactly, with case and without trimming spaces. A bad value leaves Kind at None,
// whatever other fields were filled, and Scan then keeps the piece as text.
Tag ParseTag(std::string_view body) {
    Tag tag;
    if (body == "br")
        tag.Kind = TagKind::Break;
    else if (body == "/color")
        tag.Kind = TagKind::EndColour;
    else if (body == "/size")
        tag.Kind = TagKind::EndSize;
    else if (body.starts_with("sprite=")) {
        std::string_view v = Unquote(body.substr(7));
        int index = 0;
        auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), index);
        if (ec == std::errc() && ptr == v.data() + v.size() && index >= 0) {
            tag.Kind = TagKind::Sprite;
            tag.Sprite = index;
        }
    } else if (body.starts_with("color=")) {
        if (RichText::ParseHexColour(std::string(Unquote(body.substr(6))), tag.Colour)) tag.Kind = TagKind::Colour;
    } else if (body.starts_with("size=")) {
        std::string_view v = Unquote(body.substr(5));
        // Quotes are already gone, so the percent sign has to be inside them. "150%" becomes 1.5
        // and relative, "24" stays 24 and absolute; zero and negative sizes are refused.
        tag.SizeRelative = v.ends_with('%');
        if (tag.SizeRelative) v.remove_suffix(1);
        if (ParseNumber(v, tag.Size) && tag.Size > 0.0f) {
            if (tag.SizeRelative) tag.Size /= 100.0f;
            tag.Kind = TagKind::Size;
        }
    }
    return tag;
}

// Calls onText(text) for literal pieces and onTag(tag) for recognised tags, in order.
template <class OnText, class OnTag>
void Scan(const std::string& text, OnText&& onText, OnTag&& onTag) {
    std::size_t i = 0, literalStart = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::size_t close = text.find('>', i + 1);
        // No closing bracket follows, so no later tag can exist either; the rest goes out as
        // literal text below.
        if (close == std::string::npos) break;
        Tag tag = ParseTag(std::string_view(text).substr(i + 1, close - i - 1));
        if (tag.Kind == TagKind::None) {
            // Steps over just this bracket, so a real tag further in is still found: "a<b<br>"
            // gives the text "a<b" and then a break.
            ++i;
            continue;
        }
        if (i > literalStart) onText(text.substr(literalStart, i - literalStart));
        onTag(tag);
        i = literalStart = close + 1;
    }
    if (literalStart < text.size()) onText(text.substr(literalStart));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Accepts 7 or 9 characters; with 7 the loop ends after three channels and alpha keeps its 1. For
// example #FF8000 gives 1, 0.502 and 0. On failure out is left untouched.
bool RichText::ParseHexColour(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        int hi = HexDigit(text[1 + c * 2]), lo = HexDigit(text[2 + c * 2]);
        if (hi < 0 || lo < 0) return false;
        channels[c] = (hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::u32string RichText::DecodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<std::uint8_t>(text[i]);
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a character.
        int extra = byte < 0x80 ? 0 : (byte >> 5) == 6 ? 1 : (byte >> 4) == 14 ? 2 : (byte >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra
        // bytes. E2 82 AC starts as 2, becomes 0x82, then 0x20AC, the euro sign.
        char32_t code = extra == 0 ? byte : byte & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : U'\uFFFD');
        // After a bad sequence only one byte is skipped, so a valid character right behind the
        // broken lead byte is not lost.
        i += valid ? extra + 1 : 1;
    }
    return out;
}

std::vector<RichRun> RichText::Parse(const std::string& text) {
    std::vector<RichRun> runs;
    // Colours and sizes nest independently: </color> closes the innermost <color> only.
    std::vector<Style> colours{Style{}}, sizes{Style{}};
    auto styled = [&](RichRun::Kind kind) {
        RichRun run;
        run.Type = kind;
        run.HasColour = colours.back().HasColour;
        run.Colour = colours.back().Colour;
        run.Size = sizes.back().Size;
        run.SizeRelative = sizes.back().SizeRelative;
        return run;
    };
    auto onText = [&](const std::string& piece) {
        std::u32string decoded = DecodeUtf8(piece);
        std::size_t start = 0;
        // Runs one step past the end so the last piece is emitted too. "a\n\nb" gives text, break,
        // break, text, with no empty text run between the breaks.
        for (std::size_t i = 0; i <= decoded.size(); ++i) {
            if (i < decoded.size() && decoded[i] != U'\n') continue;
            if (i > start) {
                runs.push_back(styled(RichRun::Kind::Text));
                runs.back().Text = decoded.substr(start, i - start);
            }
            if (i < decoded.size()) runs.push_back(styled(RichRun::Kind::Break));
            start = i + 1;
        }
    };
    auto onTag = [&](const Tag& tag) {
        Style next;
        switch (tag.Kind) {
            case TagKind::Sprite:
                runs.push_back(styled(RichRun::Kind::Sprite));
                runs.back().Sprite = tag.Sprite;
                break;
            case TagKind::Break:
                runs.push_back(styled(RichRun::Kind::Break));
                break;
            case TagKind::Colour:
                next.HasColour = true;
                next.Colour = tag.Colour;
                colours.push_back(next);
                break;
            case TagKind::Size:
                // An inner size replaces the outer one and does not multiply it: 50% inside 50% is
                // still 0.5 of the base.
                next.Size = tag.Size;
                next.SizeRelative = tag.SizeRelative;
                sizes.push_back(next);
                break;
            case TagKind::EndColour:
                // A closing tag with no open partner is dropped without effect.
                if (colours.size() > 1) colours.pop_back();
                break;
            case TagKind::EndSize:
                if (sizes.size() > 1) sizes.pop_back();
                break;
            case TagKind::None:
                break;
        }
    };
    Scan(text, onText, onTag);
    return runs;
}

// Sprites vanish without a placeholder, and literal bytes are copied as they are, with no UTF-8
// check.
std::string RichText::StripRichTags(const std::string& text) {
    std::string out;
    Scan(
        text, [&](const std::string& piece) { out += piece; },
        [&](const Tag& tag) {
            if (tag.Kind == TagKind::Break) out += '\n';
        });
    return out;
}

}  // namespace ringfort
