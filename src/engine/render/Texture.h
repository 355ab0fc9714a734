#pragma once

#include "engine/render/Decoder.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

#include <functional>
#include <variant>

namespace zizovu {

/// A texture's size and the work that will give it its pixels. The renderer does that work when the texture is first
/// drawn and keeps the result for as long as this object lives, so nothing here needs a graphics context.
class Texture {
public:
    struct Recording {
        DrawList list;
        Paint background;
    };
    /// Pixels for one part of an atlas that fills up bit by bit.
    struct Patch {
        int x = 0;
        int y = 0;
        std::function<Image()> paint;
    };
    /// A file on its way from the decoder, ready pixels, a drawing to play back, or a part to paint.
    using Work = std::variant<std::shared_ptr<Decoding>, Mipmapped, Recording, Patch>;

    explicit Texture(Size size) : size_(size) {}
    Texture(Size size, auto work) : size_(size) { add(std::move(work)); }

    Size size() const { return size_; }
    /// Takes any kind of `Work`.
    void add(auto work) { pending_.emplace_back(std::move(work)); }
    std::vector<Work> takeWork() { return std::exchange(pending_, {}); }
    /// A file that is still being decoded for it.
    bool decoding() const { return awaitsFile(false); }
    /// A file that has been decoded whole for it and waits only for the driver.
    bool decoded() const { return awaitsFile(true); }

private:
    bool awaitsFile(bool ready) const
    {
        return std::ranges::any_of(pending_, [ready](const Work& work) {
            const auto* file = std::get_if<std::shared_ptr<Decoding>>(&work);
            return file && (*file)->ready() == ready && (!ready || (*file)->wait());
        });
    }

    Size size_;
    std::vector<Work> pending_;
};

} // namespace zizovu
