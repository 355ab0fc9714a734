/*
 * Records nodes through a `Canvas` into a texture and hands that out as a picture or a sprite. The
 * screenshots share `shoot`, which sets the design size and a black background; the blurred one
 * goes through it twice, the second time with the first result as its node. Pixels are asked for
 * in `savePng` alone, through the window.
 */
#include "engine/Capture.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/render/Texture.h"

namespace zizovu {
namespace {

constexpr float art_density = 2;
/// A blurred picture has no detail to lose.
constexpr float blurred_density = 0.5F;

std::unique_ptr<Sprite> shoot(Node& node, float density, float background_opacity)
{
    auto& engine = node.engine();
    return engine.make<Sprite>(renderToPicture(node, {engine.designSize(), density, black, background_opacity}));
}

} // namespace

Picture renderToPicture(Node& node, const CaptureOptions& options)
{
    const float density = options.density > 0 ? options.density : std::max(art_density, node.engine().pixelsPerPoint());
    // At least one pixel each way, even where a small size rounds to 0.
    const Size pixels{std::max(std::round(options.size.width * density), 1.0F),
                      std::max(std::round(options.size.height * density), 1.0F)};
    Texture::Recording recording{.background = Paint().tinted(options.background, options.background_opacity)};
    Canvas canvas(recording.list, options.size, pixels);
    // The canvas writes into `recording.list`, so rendering has to be done before the recording is
    // moved into the texture.
    node.render(canvas, {});
    return {.texture = std::make_shared<Texture>(pixels, std::move(recording)),
            .texels = {{}, pixels},
            .size = options.size};
}

std::unique_ptr<Sprite> screenshot(Engine& engine)
{
    return shoot(engine.scene(), engine.pixelsPerPoint(), opaque);
}

std::unique_ptr<Sprite> screenshot(Node& node)
{
    return shoot(node, node.engine().pixelsPerPoint(), 0);
}

std::unique_ptr<Sprite> blurredScreenshot(Engine& engine)
{
    return blurredScreenshot(engine.scene());
}

std::unique_ptr<Sprite> blurredScreenshot(Node& scene)
{
    const auto sharp = shoot(scene, scene.engine().pixelsPerPoint(), opaque);
    // With a zero anchor the sprite extends from the origin over the area recorded next.
    sharp->setAnchor({});
    sharp->setShader(Shader::blur);
    return shoot(*sharp, blurred_density, opaque);
}

bool savePng(Engine& engine, const Picture& picture, const Path& file)
{
    const auto [width, height] = picture.texels.size;
    auto* window = engine.window();
    const auto image =
        window ? window->readPixels(picture.texture) : Image::blank(static_cast<int>(width), static_cast<int>(height));
    return savePng(engine.log(), image, file);
}

} // namespace zizovu
