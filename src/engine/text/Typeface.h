#pragma once

#include "core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

#include <future>
#include <unordered_map>

namespace zizovu {

/// One glyph at one size in pixels, as its letter or as the outline behind it.
struct GlyphKey {
    char32_t code = 0;
    int pixels = 0;
    bool outline = false;

    auto operator<=>(const GlyphKey&) const = default;
};

/// The system font's file. Finding it reads the font configuration and lists the font folders, which can wait for the
/// disk, so that is begun on a thread of its own as this is made, and the first glyph that needs it waits for it.
class Typeface {
public:
    /// In shares of the font size, from the pen on the baseline.
    struct Metrics {
        float advance = 0;
        Rect ink;
    };

    explicit Typeface(const Log& log);
    ~Typeface();

    Metrics metrics(char32_t code);
    /// A box from the pen that holds the glyph with a clear margin. It is known without rendering anything.
    PixelBox box(const GlyphKey& glyph);
    /// White, of the size of `box`: painted on a thread of the typeface's own, which the first call starts.
    std::shared_future<Image> paint(const GlyphKey& glyph);

private:
    class File;
    class Painter;

    File& file();

    const Log& log_;
    std::future<std::unique_ptr<File>> opening_;
    std::unique_ptr<File> file_;
    std::unique_ptr<Painter> painter_;
    std::unordered_map<char32_t, Metrics> metrics_;
};

} // namespace zizovu
