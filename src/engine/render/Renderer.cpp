/*
 * Draws lists of textured quads through OpenGL ES, into the window or into textures. `render`
 * first drops the GPU copies of textures that have gone, then carries out the pending work of
 * those the list uses, and finally plays the list; `play` looks textures up without creating them,
 * so this order matters. A texture's work may itself be a recorded list, in which case `perform`
 * goes through the same steps with that texture as the target. Before drawing, single-quad
 * backdrops are cut around the opaque backdrops above them, to save filling. The vertex and index
 * buffers stay bound from the constructor on.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Occlusion.h"

namespace zizovu {
namespace {

// Two triangles that share the edge between lower right and upper left, for corners stored lower
// left, lower right, upper left, upper right.
constexpr std::array<GLushort, 6> quad_corners{0, 1, 2, 2, 1, 3};

/// While it lives, drawing and reading go to a texture.
class Target {
public:
    // The texture must already have its storage, since this attaches it without allocating. `size`
    // matters for the stencil alone, which has to match the texture.
    Target(const GpuTexture& texture, Size size, bool with_stencil)
    {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
        if (!with_stencil)
            return;
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, static_cast<GLsizei>(size.width),
                              static_cast<GLsizei>(size.height));
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target()
    {
        // Deleting the bound framebuffer makes GL fall back to framebuffer 0, not to the target
        // bound before. Targets therefore must not be nested.
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &stencil_);
    }

private:
    GLuint framebuffer_ = 0;
    GLuint stencil_ = 0;
};

void enable(GLenum capability, bool on)
{
    on ? glEnable(capability) : glDisable(capability);
}

/// Drawn as it is, over whatever lies beneath.
bool isPlain(const Batch& batch)
{
    // Minified batches are left out because smaller copies mix in more texels than the cover of
    // `occlusion::opaqueCover` allows for.
    return batch.state.shader == Shader::normal && !batch.state.clears && batch.state.stencil == Stencil() &&
           !batch.minified;
}

bool usesStencil(const DrawList& list)
{
    return std::ranges::any_of(list.batches, [](const Batch& batch) { return batch.state.stencil != Stencil(); });
}

// Drawing passes where the stencil equals `depth`. Raising at depth 0 turns 0 into 1 under the
// shape, and a second quad of the shape finds 1 there and changes nothing; testing at depth 1 then
// draws inside the shape.
void applyStencil(const Stencil& stencil)
{
    const bool tests = stencil.use == Stencil::Use::test;
    enable(GL_STENCIL_TEST, stencil != Stencil());
    // Raising and lowering leave the colours untouched.
    glColorMask(tests, tests, tests, tests);
    glStencilFunc(GL_EQUAL, stencil.depth, UINT8_MAX);
    glStencilOp(GL_KEEP, GL_KEEP, tests ? GL_KEEP : stencil.use == Stencil::Use::raise ? GL_INCR : GL_DECR);
}

// The indices start from vertex 0 for every batch and ES 2 has no base vertex, so the attributes
// are moved instead: quad 10 starts at vertex 40. Integer fields are normalised, so a colour byte
// of 255 reads as 1.
void pointAtVertices(int first_quad)
{
    const auto point = [first_quad](GLuint attribute, GLint count, GLenum type, std::size_t field) {
        const auto offset = sizeof(Vertex) * 4 * first_quad + field;
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    point(Programs::position, 2, GL_FLOAT, offsetof(Vertex, x));
    point(Programs::texture_point, 2, GL_FLOAT, offsetof(Vertex, u));
    point(Programs::color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

template <class Element>
void fillBuffer(GLenum buffer, const std::vector<Element>& elements, GLenum usage)
{
    glBufferData(buffer, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), usage);
}

} // namespace

Renderer::Renderer(const Log& log, const SearchPath& search_path) : log_(log), programs_(log, search_path)
{
    // Bound for batches that have no texture of their own.
    white_.upload({1, 1, {{UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX}}});

    std::vector<GLushort> indices;
    // Quad 2 gets 8, 9, 10, 10, 9, 11. The indices have 16 bits, so `max_batch_quads` may not
    // exceed 16384.
    for (int quad = 0; quad < DrawList::max_batch_quads; ++quad)
        for (const auto corner : quad_corners)
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);

    glGenBuffers(1, &vertices_);
    // This binding must last: `play` fills whichever array buffer is bound, and the attribute
    // pointers refer to it.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    for (const auto attribute : {Programs::position, Programs::texture_point, Programs::color})
        glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
    prime();
}

// Plays a tiny list with the common kinds of batch, so that their programs are linked and first
// used here rather than in a frame.
void Renderer::prime()
{
    // Into the window's hidden buffer, which the first frame clears. The driver builds apart for sides that are not
    // powers of two, which most sheets' are not.
    constexpr int width = 3;
    constexpr int height = 5;
    auto opaque_image = Image::blank(width, height);
    std::ranges::fill(opaque_image.pixels, Image::Pixel{UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX});
    const auto texture = std::make_shared<Texture>(Size{width, height}, withMipmaps(std::move(opaque_image)));
    DrawList list{.size = {width, height}, .pixels = {width, height}};
    const auto add = [&](const std::shared_ptr<Texture>& quad_texture, std::optional<Rect> backdrop, bool minified) {
        list.batches.push_back({quad_texture,
                                {.backdrop = backdrop, .scissor = {0, 0, width, height}},
                                static_cast<int>(list.vertices.size() / 4),
                                1,
                                minified});
        for (const auto& [x, y] : {std::pair{0, 0}, {width, 0}, {0, height}, {width, height}})
            list.vertices.push_back({static_cast<float>(x),
                                     static_cast<float>(y),
                                     static_cast<float>(x) / width,
                                     static_cast<float>(y) / height,
                                     {UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX}});
    };
    // A backdrop, unblended; pictures blended, at full size and drawn small; plain colour.
    add(texture, Rect{{}, {width, height}}, false);
    add(texture, std::nullopt, false);
    add(texture, std::nullopt, true);
    add(nullptr, std::nullopt, false);
    render(list, {});
    // Waits until the driver has really done the work, which it might otherwise put off. The
    // texture's entry goes at the next `dropOrphans`, as its owner ends with this function.
    glFinish();
}

Renderer::~Renderer()
{
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

void Renderer::render(const DrawList& list, Vec2 corner)
{
    // Entries are found by the texture's address. A new texture may be given the address of one
    // that has gone, and would inherit its pixels if the old entry were still there.
    dropOrphans();
    realiseAll(list);
    play(list, corner, Paint().tinted(black));
}

Image Renderer::read(const std::shared_ptr<Texture>& texture)
{
    dropOrphans();
    return pixelsOf(realise(texture), texture->size());
}

Image Renderer::pixelsOf(const GpuTexture& texture, Size size)
{
    // Lives until the pixels have been read, then hands reading back to the window.
    const Target target(texture, size, false);
    return read(size);
}

// Takes the pixels of whichever framebuffer is bound. GL returns the bottom row first, as `Image`
// keeps it, and pixels of four bytes need no padding at the end of a row.
Image Renderer::read(Size pixels)
{
    auto image = Image::blank(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

void Renderer::dropOrphans()
{
    std::erase_if(textures_, [](const auto& entry) { return entry.second.owner.expired(); });
}

GpuTexture& Renderer::realise(const std::shared_ptr<Texture>& texture)
{
    auto& resident = textures_[texture.get()];
    resident.owner = texture;
    // Work is carried out in the order given, as a patch builds on what was uploaded before it.
    for (const auto& work : texture->takeWork())
        perform(work, texture->size(), resident.gpu);
    return resident.gpu;
}

void Renderer::realiseAll(const DrawList& list)
{
    for (const auto& batch : list.batches) {
        if (!batch.texture)
            continue;
        auto& gpu = realise(batch.texture);
        // Read back and halved here: the driver's own way to make them costs a software one a tenth of a second on its
        // first use.
        if (batch.minified && gpu.awaitsMipmaps())
            gpu.addMipmaps(withMipmaps(pixelsOf(gpu, batch.texture->size())).smaller);
    }
}

void Renderer::perform(const Texture::Work& work, Size size, GpuTexture& gpu)
{
    if (const auto* decoding = std::get_if<std::shared_ptr<Decoding>>(&work)) {
        // Asked for early, it is most often ready; otherwise this waits for it rather than show nothing.
        const auto& decoded = (*decoding)->wait();
        if (!decoded)
            log_.error("%s cannot be decoded", (*decoding)->file().string());
        // A failed picture becomes one transparent pixel, so drawing goes on and shows nothing in
        // its place.
        decoded ? gpu.upload(decoded->image, decoded->smaller) : gpu.upload(Image::blank(1, 1));
    } else if (const auto* image = std::get_if<Mipmapped>(&work)) {
        gpu.upload(image->image, image->smaller);
    } else if (const auto* patch = std::get_if<Texture::Patch>(&work)) {
        gpu.patch(size, patch->x, patch->y, patch->paint());
    } else {
        const auto& [list, background] = std::get<Texture::Recording>(work);
        const bool has_holes = std::ranges::any_of(list.batches, [](const Batch& batch) { return batch.state.clears; });
        // Must come before the target below: these textures may need targets of their own, and the
        // end of one would send the drawing to the window.
        realiseAll(list);
        // A clearing batch can take away alpha even over an opaque background, so either condition
        // alone is not enough.
        const bool opaque = background.alpha >= 1 && !has_holes;
        gpu.allocate(size, opaque);
        {
            const Target target(gpu, size, usesStencil(list));
            play(list, {}, background);
        }
        // Skipped with holes, because the cover is gathered from the batches that paint and knows
        // nothing of what a later one clears.
        if (!opaque && !has_holes)
            gpu.setOpaqueRuns(opaqueCover(list, list.batches.begin()));
    }
}

// The pixels that batches from `from` onwards surely paint opaque, merged over their quads. Their
// textures must have been realised, since the lookup throws for one without an entry.
std::vector<GpuTexture::Run> Renderer::opaqueCover(const DrawList& list, std::vector<Batch>::const_iterator from,
                                                   bool backdrops_only) const
{
    std::vector<GpuTexture::Run> cover;
    for (auto batch = from; batch != list.batches.end(); ++batch) {
        if (!isPlain(*batch) || (backdrops_only && !batch->state.backdrop))
            continue;
        const auto* texture = batch->texture ? &textures_.at(batch->texture.get()).gpu.opaqueRuns() : nullptr;
        const auto size = batch->texture ? batch->texture->size() : Size{1, 1};
        for (int quad = batch->first_quad; quad < batch->first_quad + batch->quads; ++quad) {
            const auto runs = occlusion::opaqueCover(&list.vertices[4 * quad], texture, size, batch->state.scissor);
            cover.insert(cover.end(), runs.begin(), runs.end());
        }
    }
    return occlusion::joined(std::move(cover));
}

// `batches` must be a copy of the list's batches in the same order, since a cut one is found by
// its index. It is pointed at its pieces, which the caller has to append to the list's vertices.
std::vector<Vertex> Renderer::uncovered(const DrawList& list, std::vector<Batch>& batches) const
{
    std::vector<Vertex> pieces;
    for (auto batch = list.batches.begin(); batch != list.batches.end(); ++batch) {
        const auto& backdrop = batch->state.backdrop;
        if (!backdrop || batch->quads != 1 || !hidesAllBeneath(*batch))
            continue;
        // Whatever is drawn between the backdrop and an opaque picture over it is hidden as well.
        const auto cover = opaqueCover(list, std::next(batch), true);
        auto around = occlusion::around(&list.vertices[4 * batch->first_quad], cover);
        if (around.empty())
            continue;
        auto& cut = batches[batch - list.batches.begin()];
        // Counted as if the pieces already followed the list: with 40 vertices there and 8 pieces'
        // vertices before these, the first quad is 12.
        cut.first_quad = static_cast<int>((list.vertices.size() + pieces.size()) / 4);
        cut.quads = static_cast<int>(around.size() / 4);
        pieces.insert(pieces.end(), around.begin(), around.end());
    }
    return pieces;
}

// Also decides on blending: where every pixel is opaque, writing without it gives the same result.
bool Renderer::hidesAllBeneath(const Batch& batch) const
{
    const auto& [shader, clears, backdrop, scissor, stencil] = batch.state;
    return backdrop && !clears && (!batch.texture || textures_.at(batch.texture.get()).gpu.isOpaque(*backdrop));
}

void Renderer::play(const DrawList& list, Vec2 corner, const Paint& background)
{
    glViewport(static_cast<GLint>(corner.x), static_cast<GLint>(corner.y), static_cast<GLsizei>(list.pixels.width),
               static_cast<GLsizei>(list.pixels.height));
    // glClear obeys both the scissor and the colour mask, so both are reset before it, whatever
    // the last batch left.
    glDisable(GL_SCISSOR_TEST);
    applyStencil({});
    const float alpha = background.alpha;
    // Pixels are premultiplied, and so must the background be: red 1 at alpha 0.5 is stored as
    // 0.5.
    glClearColor(background.red * alpha, background.green * alpha, background.blue * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT | (usesStencil(list) ? GL_STENCIL_BUFFER_BIT : 0));

    glEnable(GL_SCISSOR_TEST);
    auto batches = list.batches;
    // Comes before the upload, because the pieces share one buffer with the list's own vertices.
    const auto pieces = uncovered(list, batches);
    if (pieces.empty()) {
        fillBuffer(GL_ARRAY_BUFFER, list.vertices, GL_STREAM_DRAW);
    } else {
        auto vertices = list.vertices;
        vertices.insert(vertices.end(), pieces.begin(), pieces.end());
        fillBuffer(GL_ARRAY_BUFFER, vertices, GL_STREAM_DRAW);
    }
    for (const auto& batch : batches)
        if (programs_.use(batch, list))
            play(batch, corner);
}

void Renderer::play(const Batch& batch, Vec2 corner)
{
    const auto& [shader, clears, backdrop, scissor, stencil] = batch.state;
    auto& texture = batch.texture ? textures_.at(batch.texture.get()).gpu : white_;
    texture.bind(batch.minified);
    enable(GL_BLEND, !hidesAllBeneath(batch));
    // Source colours are premultiplied, hence GL_ONE. A clearing batch adds nothing and scales
    // what is there: alpha 1 erases it, alpha 0.25 leaves three quarters.
    glBlendFunc(clears ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The scissor counts in the framebuffer's pixels and ignores the viewport, so `corner` is
    // added by hand; the vertices get it from glViewport.
    glScissor(scissor.left + static_cast<GLint>(corner.x), scissor.bottom + static_cast<GLint>(corner.y),
              scissor.width(), scissor.height());
    applyStencil(stencil);
    pointAtVertices(batch.first_quad);
    // The null pointer is an offset of 0 into the bound index buffer.
    glDrawElements(GL_TRIANGLES, batch.quads * static_cast<GLsizei>(quad_corners.size()), GL_UNSIGNED_SHORT, nullptr);
}

} // namespace zizovu
