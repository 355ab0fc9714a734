#include "engine/text/Typeface.h"

#include "engine/render/Surface.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace zizovu {
namespace {

constexpr auto font_pattern = "Noto Sans CJK SC:bold:lang=zh-cn";
/// Measuring at one large size makes a text's layout the same at every density.
constexpr int measuring_size = 1000;
constexpr float outline_reach = 0.15F;
constexpr float outline_drop = 0.07F;
/// Hinting may move ink by a pixel, and filtering needs one more that is clear.
constexpr int margin = 2;
constexpr Typeface::Metrics ideograph{1, {{0, -0.12}, {1, 1}}};

bool isIdeograph(char32_t code)
{
    return code >= 0x4e00 && code <= 0x9fff;
}

int outlinePixels(const GlyphKey& glyph, float share)
{
    return glyph.outline ? std::max(static_cast<int>(std::lround(glyph.pixels * share - 0.1F)), 1) : 0;
}

using TtfFont = std::unique_ptr<TTF_Font, ReleasedBy<TTF_CloseFont>>;

/// Lays the surface's coverage over the image, with its top left corner at (left, top).
void stamp(Image& image, const SDL_Surface& surface, int left, int top)
{
    for (int row = std::max(top - image.height, 0); row < std::min(surface.h, top); ++row) {
        const auto* source = rowOf(surface, row);
        auto* target = &image.at(0, top - 1 - row);
        for (int column = std::max(-left, 0); column < std::min(surface.w, image.width - left); ++column) {
            auto& pixel = target[left + column];
            const auto cover = static_cast<std::uint8_t>(source[column] >> 24);
            if (cover > pixel.a)
                pixel = {cover, cover, cover, cover};
        }
    }
}

} // namespace

class Typeface::File {
public:
    /// Where the system font lies: its file and the face within it.
    struct Location {
        std::string path;
        int face = 0;
    };

    static std::optional<Location> findSystemFont()
    {
        using Pattern = std::unique_ptr<FcPattern, ReleasedBy<FcPatternDestroy>>;
        const std::unique_ptr<FcConfig, ReleasedBy<FcConfigDestroy>> config(FcInitLoadConfigAndFonts());
        const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(font_pattern)));
        FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result{};
        const Pattern match(FcFontMatch(config.get(), wanted.get(), &result));
        FcChar8* file = nullptr;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
            return std::nullopt;
        Location found{reinterpret_cast<const char*>(file)};
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.face);
        return found;
    }

    /// Finds the system font and opens it.
    File() : File(findSystemFont()) {}
    explicit File(std::optional<Location> location) : location_(std::move(location))
    {
        const std::scoped_lock lock(library_mutex);
        TTF_Init();
        if (location_)
            font_.reset(TTF_OpenFontIndex(location_->path.c_str(), measuring_size, location_->face));
        if (font_)
            TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT);
    }
    ~File()
    {
        const std::scoped_lock lock(library_mutex);
        font_.reset();
        TTF_Quit();
    }

    bool isOpen() const { return font_ != nullptr; }
    const std::optional<Location>& location() const { return location_; }

    Metrics measure(char32_t code)
    {
        int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
        TTF_GlyphMetrics32(set(measuring_size, 0), code, &left, &right, &bottom, &top, &advance);
        constexpr float share = 1.0F / measuring_size;
        return {advance * share, {Vec2{left, bottom} * share, {(right - left) * share, (top - bottom) * share}}};
    }

    /// Stamps the glyph, or a band of `reach` on both sides of its edge, with the pen at each of `drops` below (x, y).
    void draw(Image& image, const GlyphKey& glyph, int reach, int x, int y, std::initializer_list<int> drops)
    {
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(set(glyph.pixels, 0), glyph.code, &left, nullptr, nullptr, &top, nullptr);
        // A surface starts at the pen and the ascent, unless ink reaches beyond them.
        const int surface_left = x + std::min(left, 0) - reach;
        const int surface_top = y + std::max(top, TTF_FontAscent(font_.get())) + reach;
        const SDL_Color ink{UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX};
        if (const Surface surface{TTF_RenderGlyph32_Blended(set(glyph.pixels, reach), glyph.code, ink)})
            for (const int drop : drops)
                stamp(image, *surface, surface_left, surface_top - drop);
    }

private:
    /// One font library serves every typeface, and each opens its font on a thread of its own: openings and closings
    /// take turns.
    static inline std::mutex library_mutex;

    TTF_Font* set(int size, int outline)
    {
        if (std::exchange(size_, size) != size)
            TTF_SetFontSize(font_.get(), size);
        if (TTF_GetFontOutline(font_.get()) != outline)
            TTF_SetFontOutline(font_.get(), outline);
        return font_.get();
    }

    std::optional<Location> location_;
    TtfFont font_;
    int size_ = measuring_size;
};

/// Paints glyphs with a font of its own on a thread of its own, in the order asked for. What is still asked for when
/// it goes is painted first, so that nobody waits for a glyph in vain.
class Typeface::Painter {
public:
    explicit Painter(std::optional<File::Location> location)
        : thread_([this, location = std::move(location)](const std::stop_token& stop) { work(location, stop); })
    {
    }

    std::shared_future<Image> paint(const GlyphKey& glyph, const PixelBox& bounds)
    {
        std::promise<Image> promise;
        auto painted = promise.get_future().share();
        {
            const std::scoped_lock lock(mutex_);
            queue_.push_back({glyph, bounds, std::move(promise)});
        }
        wake_.notify_one();
        return painted;
    }

private:
    struct Job {
        GlyphKey glyph;
        PixelBox bounds;
        std::promise<Image> painted;
    };

    void work(const std::optional<File::Location>& location, const std::stop_token& stop)
    {
        File file(location);
        std::unique_lock lock(mutex_);
        // Once stopped, this holds only while jobs are left.
        while (wake_.wait(lock, stop, [this] { return !queue_.empty(); })) {
            auto job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            job.painted.set_value(draw(file, job.glyph, job.bounds));
            lock.lock();
        }
    }

    static Image draw(File& file, const GlyphKey& glyph, const PixelBox& bounds)
    {
        auto image = Image::blank(bounds.width(), bounds.height());
        if (!file.isOpen())
            return image;
        const int drop = outlinePixels(glyph, outline_drop);
        file.draw(image, glyph, 0, -bounds.left, -bounds.bottom, {0});
        if (glyph.outline)
            file.draw(image, glyph, outlinePixels(glyph, outline_reach), -bounds.left, -bounds.bottom, {0, drop});
        return image;
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> queue_;
    std::jthread thread_;
};

Typeface::Typeface(const Log& log)
    : log_(log), opening_(std::async(std::launch::async, [] { return std::make_unique<File>(); }))
{
}

Typeface::~Typeface() = default;

Typeface::Metrics Typeface::metrics(char32_t code)
{
    if (isIdeograph(code))
        return ideograph;
    const auto [entry, is_new] = metrics_.try_emplace(code, ideograph);
    if (is_new && file().isOpen())
        entry->second = file().measure(code);
    return entry->second;
}

PixelBox Typeface::box(const GlyphKey& glyph)
{
    const auto ink = metrics(glyph.code).ink;
    const int reach = margin + outlinePixels(glyph, outline_reach);
    const auto below = [&](float share) { return static_cast<int>(std::floor(share * glyph.pixels)) - reach; };
    const auto above = [&](float share) { return static_cast<int>(std::ceil(share * glyph.pixels)) + reach; };
    return {below(ink.origin.x), below(ink.origin.y) - outlinePixels(glyph, outline_drop), above(ink.right()),
            above(ink.top())};
}

std::shared_future<Image> Typeface::paint(const GlyphKey& glyph)
{
    if (!painter_)
        painter_ = std::make_unique<Painter>(file().location());
    return painter_->paint(glyph, box(glyph));
}

Typeface::File& Typeface::file()
{
    if (!file_) {
        file_ = opening_.get();
        if (!file_->isOpen())
            log_.missing(font_pattern);
    }
    return *file_;
}

} // namespace zizovu
