/*
 * Keeps one driver texture together with what the renderer must know about it: whether it has
 * mipmaps, and which stretches of its rows are fully opaque. Pixels arrive as a whole picture, as
 * patches into an atlas, or by being drawn into room that was allocated. Each way sets the mipmap
 * state, and bind() consults that before it lets mipmaps be sampled. The GL calls act on whichever
 * texture is bound, so members bind first.
 */
#include "engine/render/GpuTexture.h"

#include <GLES2/gl2ext.h>
#include <SDL_video.h>

namespace zizovu {
namespace {

/// Shorter runs belong to small pictures, which are never drawn as backdrops.
constexpr int shortest_run = 32;

// Null pixels reserve room with undefined contents. At four bytes a texel, every row meets GL's
// default alignment of four, so no unpack setting is needed.
void define(int width, int height, const void* pixels, int level = 0)
{
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

/// False where the driver cannot sample them.
bool canMipmap()
{
    // Plain ES 2 can sample mipmaps only when both sides are powers of two.
    return SDL_GL_ExtensionSupported("GL_OES_texture_npot");
}

/// Without it, a texture is only whole with every level down to a single texel.
bool stopsAtUsedLevels()
{
    if (!SDL_GL_ExtensionSupported("GL_APPLE_texture_max_level"))
        return false;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, used_mipmaps);
    return true;
}

void defineMipmaps(const std::vector<Image>& smaller)
{
    int level = 0;
    for (const auto& image : smaller)
        define(image.width, image.height, image.pixels.data(), ++level);
    if (stopsAtUsedLevels() || smaller.empty())
        return;
    // Carries on from the smallest level given: after 8x2 come 4x1, 2x1 and 1x1.
    for (auto rest = smaller.back(); rest.width > 1 || rest.height > 1;) {
        rest = halved(rest);
        define(rest.width, rest.height, rest.pixels.data(), ++level);
    }
}

} // namespace

GpuTexture::GpuTexture()
{
    glGenTextures(1, &id_);
    bind();
    // GL's default filter expects mipmaps, and a texture with level 0 alone would be incomplete
    // and sample as black. ES 2 also demands clamping where a side is not a power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GpuTexture::~GpuTexture()
{
    glDeleteTextures(1, &id_);
}

void GpuTexture::upload(const Image& image, const std::vector<Image>& smaller)
{
    bind();
    const bool mipmapped = !smaller.empty() && canMipmap();
    // So that the driver makes room for every level at once, rather than copy the picture over when they come.
    if (mipmapped)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    define(image.width, image.height, image.pixels.data());
    // Smaller images that were given but cannot be sampled mean never; giving none leaves the
    // texture waiting for addMipmaps().
    mipmaps_ = mipmapped ? Mipmaps::made : smaller.empty() ? Mipmaps::none_yet : Mipmaps::never;
    if (mipmapped) {
        defineMipmaps(smaller);
        // The bind() above left samples_mipmaps_ false, so the filter has to be plain again, or
        // the next bind() would take it for plain and not set it.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    findOpaqueRuns(image);
}

void GpuTexture::allocate(Size size, bool will_be_opaque)
{
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    bind();
    define(width, height, nullptr);
    allocated_ = true;
    mipmaps_ = Mipmaps::none_yet;
    for (int y = 0; will_be_opaque && y < height; ++y)
        opaque_runs_.push_back({y, 0, width});
}

void GpuTexture::patch(Size size, int x, int y, const Image& image)
{
    if (!allocated_)
        allocate(size, false);
    // Must follow allocate(), which sets none_yet.
    mipmaps_ = Mipmaps::never;
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

void GpuTexture::addMipmaps(const std::vector<Image>& smaller)
{
    bind();
    mipmaps_ = canMipmap() && !smaller.empty() ? Mipmaps::made : Mipmaps::never;
    if (mipmaps_ == Mipmaps::made)
        defineMipmaps(smaller);
}

void GpuTexture::bind(bool mipmapped)
{
    glBindTexture(GL_TEXTURE_2D, id_);
    mipmapped = mipmapped && mipmaps_ == Mipmaps::made;
    // The filter belongs to the texture and outlasts a bind, so it is set only when it changes.
    if (std::exchange(samples_mipmaps_, mipmapped) != mipmapped)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

bool GpuTexture::isOpaque(const Rect& texels) const
{
    // Walks the sorted runs and moves to the next row once one run spans the whole width. Texels
    // from 2.5 up to 4.2 need rows 2, 3 and 4, so end_row is 5. A row without such a run ends the
    // walk early, and the answer is false. Even a rectangle without height asks for one row.
    int wanted_row = static_cast<int>(texels.origin.y);
    const int end_row = std::max(static_cast<int>(std::ceil(texels.top())), wanted_row + 1);
    auto run = std::ranges::lower_bound(opaque_runs_, wanted_row, {}, &Run::y);
    for (; run != opaque_runs_.end() && run->y <= wanted_row && wanted_row < end_row; ++run)
        if (run->y == wanted_row && run->left <= texels.origin.x && run->right >= texels.right())
            ++wanted_row;
    return wanted_row == end_row;
}

void GpuTexture::findOpaqueRuns(const Image& image)
{
    for (int y = 0; y < image.height; ++y) {
        const auto* row = &image.at(0, y);
        // A run that is long enough cannot slip between two probes.
        for (int probe = 0; probe < image.width; probe += shortest_run) {
            if (row[probe].a != UINT8_MAX)
                continue;
            // The probe may have landed mid-run, so the start is sought to the left. If texels 10
            // to 49 are opaque, the probe at 0 misses and the one at 32 finds left 10 and stops at
            // 50. That makes 40 texels, stored as {y, 10, 50} with the right end exclusive.
            int left = probe;
            while (left > 0 && row[left - 1].a == UINT8_MAX)
                --left;
            while (probe < image.width && row[probe].a == UINT8_MAX)
                ++probe;
            if (probe - left >= shortest_run)
                opaque_runs_.push_back({y, left, probe});
        }
    }
}

} // namespace zizovu
