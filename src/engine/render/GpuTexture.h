#pragma once

#include "engine/render/Image.h"

#include <GLES2/gl2.h>

namespace zizovu {

/// A texture in the graphics driver. Every member leaves it bound.
class GpuTexture {
public:
    GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    GLuint id() const { return id_; }

    /// Mipmaps are sampled only where a picture is drawn small. Without them it awaits them, as pixels drawn into it
    /// do, for the odd window in which it is drawn smaller than its sheet expects.
    void upload(const Image& image, const std::vector<Image>& smaller = {});
    /// Makes room for pixels that are yet to be drawn.
    void allocate(Size size, bool will_be_opaque);
    /// Fills a part of an atlas of `size`.
    void patch(Size size, int x, int y, const Image& image);

    /// Opaque texels side by side.
    struct Run {
        int y;
        int left;
        int right;

        bool operator==(const Run&) const = default;
    };

    /// For pixels drawn into it or uploaded without mipmaps, which have none until they are given.
    bool awaitsMipmaps() const { return mipmaps_ == Mipmaps::none_yet; }
    void addMipmaps(const std::vector<Image>& smaller);
    /// Mipmaps are sampled only when asked for: they cost a software renderer dearly.
    void bind(bool mipmapped = false);
    bool isOpaque(const Rect& texels) const;
    /// By row, and from the left within a row. Runs shorter than a few dozen texels may be left out.
    const std::vector<Run>& opaqueRuns() const { return opaque_runs_; }
    /// For pixels that were drawn here, once it is known where they came out opaque.
    void setOpaqueRuns(std::vector<Run> runs) { opaque_runs_ = std::move(runs); }

private:
    enum class Mipmaps { none_yet, made, never };

    void findOpaqueRuns(const Image& image);

    GLuint id_ = 0;
    bool allocated_ = false;
    Mipmaps mipmaps_ = Mipmaps::none_yet;
    bool samples_mipmaps_ = false;
    std::vector<Run> opaque_runs_; ///< By row.
};

} // namespace zizovu
