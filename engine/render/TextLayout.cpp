/*
 * Turns rich text into positioned glyphs and icons in passes: MakeItems flattens the parsed runs
 * into measured characters, BreakLines assigns them to lines and sets each pen x, MeasureLines
 * finds line heights, and Compute aligns the lines in the box. Layout puts a per-thread cache in
 * front of Compute, keyed by the request and the text. Callers get a reference into that cache,
 * which a later call may empty.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/RichText.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace ringfort {

namespace {

constexpr float ICON_ADVANCE = 1.1f;  // of the icon's size: a little air after inline icons
constexpr std::size_t CACHE_LIMIT = 4096;

// One character or icon before lines are made.
struct Item {
    bool Icon = false;
    bool Space = false;
    bool Break = false;
    char32_t Code = 0;
    int Sprite = 0;
    Font* Face = nullptr;
    int Bucket = 0;
    float Scale = 1.0f;
    float Size = 0.0f;  // pixel size
    float Advance = 0.0f;
    bool OwnColour = false;
    Color Colour;
    float X = 0.0f;  // pen x within its line
};

struct Line {
    std::size_t First = 0, Last = 0;  // items [First, Last)
    float Width = 0.0f;
    float Ascent = 0.0f, Descent = 0.0f, Height = 0.0f;
};

// With a 20 pixel request, a relative 1.5 gives 30 pixels, and an absolute 36 at a UnitScale of
// 0.5 gives 18. Zero or less keeps the request's size.
float RunPixelSize(const RichRun& run, const TextLayoutRequest& request) {
    if (run.Size <= 0.0f) return request.PixelSize;
    return run.SizeRelative ? request.PixelSize * run.Size : run.Size * request.UnitScale;
}

std::vector<Item> MakeItems(const std::string& text, const TextLayoutRequest& request) {
    std::vector<Item> items;
    FontLibrary& fonts = FontLibrary::Default();
    for (const RichRun& run : RichText::Parse(text)) {
        Item base;
        base.Size = RunPixelSize(run, request);
        base.Bucket = FontLibrary::Bucket(base.Size);
        // Fonts are fetched at bucket sizes; Scale makes up the difference for the metrics taken
        // from the face.
        base.Scale = base.Size / base.Bucket;
        base.Face = fonts.Get(base.Bucket, request.Bold);
        base.OwnColour = run.HasColour;
        base.Colour = run.Colour;
        // A missing font drops the whole text, so the later passes can use Face without checking
        // it.
        if (!base.Face) return {};
        if (run.Type == RichRun::Kind::Break) {
            base.Break = true;
            items.push_back(base);
        } else if (run.Type == RichRun::Kind::Sprite) {
            base.Icon = true;
            base.Sprite = run.Sprite;
            base.Advance = base.Size * ICON_ADVANCE;
            items.push_back(base);
        } else {
            for (std::size_t i = 0; i < run.Text.size(); ++i) {
                Item item = base;
                item.Code = run.Text[i];
                item.Space = item.Code == U' ' || item.Code == U'\t';
                if (item.Code == U'\t') item.Code = U' ';
                item.Advance = item.Face->Advance(item.Code) * item.Scale;
                // A pair's kerning moves its second letter: it belongs to the first one's advance.
                if (i > 0) items.back().Advance += item.Face->Kerning(run.Text[i - 1], item.Code) * item.Scale;
                items.push_back(item);
            }
        }
    }
    return items;
}

// Splits items into lines: at breaks, and at spaces (or inside over-long words) when wrapping.
std::vector<Line> BreakLines(std::vector<Item>& items, const TextLayoutRequest& request) {
    std::vector<Line> lines;
    const bool wrap = request.Wrap && request.Width > 0.0f;
    Line line;
    float x = 0.0f;
    // Closes the current line before item end. Its width is the right edge of the last item that
    // is not a space or break, so trailing spaces do not shift centred or right-aligned text.
    auto finish = [&](std::size_t end) {
        line.Last = end;
        float width = 0.0f;
        for (std::size_t i = line.First; i < end; ++i)
            if (!items[i].Space && !items[i].Break) width = items[i].X + items[i].Advance;
        line.Width = width;
        lines.push_back(line);
        line = Line{};
        line.First = end;
        x = 0.0f;
    };
    std::size_t i = 0;
    while (i < items.size()) {
        if (items[i].Break) {
            // The break stays in the line it ends, so two in a row leave a line holding just a
            // break, which still gets a height.
            finish(i + 1);
            ++i;
            continue;
        }
        if (items[i].Space) {
            if (x == 0.0f && wrap && i == line.First && !lines.empty() && !items[i - 1].Break) {
                line.First = ++i;  // a wrapped line does not start with the space it broke at
                continue;
            }
            items[i].X = x;
            x += items[i].Advance;
            ++i;
            continue;
        }
        // A word runs to the next space or break, inline icons included, so an icon touching text
        // wraps together with it.
        std::size_t end = i;
        float wordWidth = 0.0f;
        while (end < items.size() && !items[end].Space && !items[end].Break) wordWidth += items[end++].Advance;
        // At width 100 with x at 70, a 40 wide word moves to a new line. The x > 0 test fails on a
        // fresh line, which stops a word wider than the box from being retried forever.
        if (wrap && x > 0.0f && x + wordWidth > request.Width) {
            finish(i);
            continue;
        }
        for (; i < end; ++i) {
            // Splits words wider than the box: with 30 wide letters and width 100, three fit per
            // line. Requiring x > 0 puts at least one item on a line however narrow the box is.
            if (wrap && x > 0.0f && x + items[i].Advance > request.Width && wordWidth > request.Width) finish(i);
            items[i].X = x;
            x += items[i].Advance;
        }
    }
    // A trailing break opens one more, empty line, so a letter followed by a break counts as two
    // lines.
    if (line.First < items.size() || lines.empty() || items.back().Break) finish(items.size());
    return lines;
}

void MeasureLines(std::vector<Line>& lines, const std::vector<Item>& items, const TextLayoutRequest& request) {
    Font* baseFont = FontLibrary::Default().Get(FontLibrary::Bucket(request.PixelSize), request.Bold);
    const float baseScale = request.PixelSize / FontLibrary::Bucket(request.PixelSize);
    for (Line& line : lines) {
        // The base font's metrics serve lines without items, such as the one after a trailing
        // break.
        float ascent = baseFont ? baseFont->Ascent() * baseScale : request.PixelSize;
        float descent = baseFont ? baseFont->Descent() * baseScale : 0.0f;
        float height = baseFont ? baseFont->LineHeight() * baseScale : request.PixelSize;
        bool first = true;
        for (std::size_t i = line.First; i < line.Last; ++i) {
            const Item& item = items[i];
            if (item.Break && line.Last - line.First > 1) continue;
            float a = item.Face->Ascent() * item.Scale, d = item.Face->Descent() * item.Scale;
            float h = item.Face->LineHeight() * item.Scale;
            // The first item replaces the base metrics instead of competing with them, so a line
            // of small text can be shorter than a base line.
            ascent = first ? a : std::max(ascent, a);
            descent = first ? d : std::max(descent, d);
            height = first ? h : std::max(height, h);
            first = false;
        }
        line.Ascent = ascent;
        line.Descent = descent;
        line.Height = std::max(height, ascent + descent) * request.LineSpacing;
    }
}

}  // namespace

TextLayoutResult TextLayout::Compute(const std::string& richText, const TextLayoutRequest& request) {
    TextLayoutResult result;
    std::vector<Item> items = MakeItems(richText, request);
    if (items.empty()) return result;
    std::vector<Line> lines = BreakLines(items, request);
    MeasureLines(lines, items, request);

    float total = 0.0f;
    for (const Line& line : lines) {
        total += line.Height;
        result.Width = std::max(result.Width, line.Width);
    }
    // The last line needs no spacing below it.
    if (!lines.empty()) total -= lines.back().Height - (lines.back().Ascent + lines.back().Descent);
    result.Height = total;
    result.Lines = static_cast<int>(lines.size());

    // Text taller than the box gets a negative offset: centred text overhangs top and bottom
    // equally, and bottom-aligned text sticks out above.
    float y = request.AlignV == TextAlignV::Top      ? 0.0f
              : request.AlignV == TextAlignV::Middle ? (request.Height - total) * 0.5f
                                                     : request.Height - total;
    for (const Line& line : lines) {
        float x = request.AlignH == TextAlignH::Left     ? 0.0f
                  : request.AlignH == TextAlignH::Center ? (request.Width - line.Width) * 0.5f
                                                         : request.Width - line.Width;
        float baseline = y + line.Ascent;
        for (std::size_t i = line.First; i < line.Last; ++i) {
            const Item& item = items[i];
            if (item.Break || item.Space) continue;
            if (item.Icon) {
                // y grows downwards, so the centre lies above the baseline, by 7.2 pixels for a 20
                // pixel icon.
                result.Icons.push_back({item.Sprite,
                                        {x + item.X + item.Size * 0.5f, baseline - item.Size * 0.36f},
                                        item.Size,
                                        item.OwnColour,
                                        item.Colour});
            } else {
                result.Glyphs.push_back({item.Code,
                                         item.Bucket,
                                         request.Bold,
                                         item.Scale,
                                         {x + item.X, baseline},
                                         item.OwnColour,
                                         item.Colour});
            }
        }
        y += line.Height;
    }
    return result;
}

const TextLayoutResult& TextLayout::Layout(const std::string& richText, const TextLayoutRequest& request) {
    static thread_local std::unordered_map<std::string, TextLayoutResult> cache;  // no lock on the hot path
    // Each request field has to be in the key, or different layouts would share an entry. Numbers
    // and flags take a fixed number of bytes ahead of the text, so the parts cannot run into each
    // other.
    const float numbers[] = {request.PixelSize, request.Width, request.Height, request.LineSpacing, request.UnitScale};
    const char flags[] = {request.Bold, static_cast<char>(request.AlignH), static_cast<char>(request.AlignV),
                          request.Wrap};
    std::string key(reinterpret_cast<const char*>(numbers), sizeof(numbers));
    key.append(flags, sizeof(flags));
    key += richText;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // Empties everything at once, which invalidates references handed out earlier on this thread;
    // inserting into an unordered_map leaves them intact.
    if (cache.size() >= CACHE_LIMIT) cache.clear();
    return cache.emplace(std::move(key), Compute(richText, request)).first->second;
}

Vec2 TextLayout::Measure(const std::string& richText, const TextLayoutRequest& request) {
    // Goes through the cache, so a following Layout call with the same text and request can reuse
    // the work.
    const TextLayoutResult& layout = Layout(richText, request);
    return {layout.Width, layout.Height};
}

}  // namespace ringfort
