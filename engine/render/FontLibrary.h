#pragma once

#include "engine/render/Font.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace ringfort {

/// The game's typefaces (DejaVu Sans, regular and bold) opened at pixel sizes on demand. Sizes
/// snap to buckets so auto-sized and scaled texts share fonts and glyph atlas space.
class FontLibrary {
public:
    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    /// This thread's library (opened on first use): a face is never shared between threads.
    static FontLibrary& Default();

    /// The font at a bucket size, or nullptr when the typeface cannot be opened.
    Font* Get(int bucketSize, bool bold);
    /// The bucket a pixel size is drawn from: exact up to 32 pixels, then steps of 4.
    static int Bucket(float pixelSize);
    /// Whether the typeface files could be opened.
    bool Available();

    /// The regular and bold typeface files.
    static constexpr const char* REGULAR_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* BOLD_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

private:
    std::map<std::pair<int, bool>, std::unique_ptr<Font>> _fonts;
    bool _ttfReady = false;
    bool _warned = false;
};

}  // namespace ringfort
