#pragma once

#include "engine/render/GpuTexture.h"
#include "engine/render/Programs.h"
#include "engine/render/Texture.h"

namespace zizovu {

/// Plays draw lists back through OpenGL ES 2. Its context must be current whenever it is used or destroyed.
class Renderer {
public:
    Renderer(const Log& log, const SearchPath& search_path);
    ~Renderer();

    /// Draws into the window, with the list's lower left corner at the pixel `corner`.
    void render(const DrawList& list, Vec2 corner);
    Image read(const std::shared_ptr<Texture>& texture);
    /// Gives the driver a texture ahead of its first drawing.
    void upload(const std::shared_ptr<Texture>& texture) { realise(texture); }
    /// Reads the window's frame.
    static Image read(Size pixels);

private:
    struct Resident {
        std::weak_ptr<Texture> owner;
        GpuTexture gpu;
    };

    /// Has the driver build, while the window opens, what the first frames draw with. A software one builds each
    /// combination of shader, texture and blending when it is first drawn, which would cost a first frame some 30 ms.
    void prime();
    void dropOrphans();
    GpuTexture& realise(const std::shared_ptr<Texture>& texture);
    /// Realises the list's textures, and gives mipmaps to those drawn small that have none yet.
    void realiseAll(const DrawList& list);
    static Image pixelsOf(const GpuTexture& texture, Size size);
    void perform(const Texture::Work& work, Size size, GpuTexture& gpu);
    void play(const DrawList& list, Vec2 corner, const Paint& background);
    void play(const Batch& batch, Vec2 corner);
    bool hidesAllBeneath(const Batch& batch) const;
    /// The pixels that the batches from `from` on surely paint opaque, once their textures are realised.
    std::vector<GpuTexture::Run> opaqueCover(const DrawList& list, std::vector<Batch>::const_iterator from,
                                             bool backdrops_only = false) const;
    /// Quads for the backdrops of the list that leave out what later backdrops cover opaquely, to be drawn after the
    /// list's own vertices; the backdrops' batches in `batches`, a copy of the list's, are pointed at them.
    std::vector<Vertex> uncovered(const DrawList& list, std::vector<Batch>& batches) const;

    const Log& log_;
    Programs programs_;
    GpuTexture white_;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    std::map<const Texture*, Resident> textures_;
};

} // namespace zizovu
