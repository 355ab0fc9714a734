/*
 * Darkens, grays, flashes and blurs nodes. A node's shade is built on first use and kept as an
 * attachment, so showing and hiding it afterwards toggles one layer. Graying and flashing both
 * work through the sprite's shader, which also serves as the mark that a flash is running.
 */
#include "client/common/Shading.h"

#include "base/NodeGeometry.h"
#include "base/PlayArea.h"
#include "client/common/Palette.h"
#include "engine/Capture.h"
#include "engine/Engine.h"

namespace zizovu {
namespace {

struct BlackBase {
    Weak<Node> layer;
};

} // namespace

std::unique_ptr<ColorLayer> create_shade(Engine& engine, float opacity)
{
    auto shade = engine.make<ColorLayer>(winSize, night, opacity);
    fillScreen(*shade);
    return shade;
}

void showBlackBase(Node& node, int z)
{
    // The weak handle is empty before the first call and again once the layer is destroyed; either
    // way a new shade is built.
    auto& layer = node.attachment<BlackBase>().layer;
    if (!layer)
        layer = node.add(create_shade(node.engine()));
    layer->apply({.z = z, .visible = true});
}

bool hideBlackBase(Node& node)
{
    auto* layer = node.attachment<BlackBase>().layer.get();
    if (layer)
        layer->setVisible(false);
    return layer != nullptr;
}

void setGrayed(Node& sprite)
{
    sprite.setShader(Shader::gray);
}

void resetSpriteProgram(Node& sprite)
{
    sprite.setShader(Shader::normal);
}

bool setHighlight(Node& sprite, double seconds, float alpha, Color color)
{
    // A second flash would save the flash colour as the former one and leave the sprite tinted for
    // good.
    if (sprite.shader() == Shader::overlay)
        return false;
    const auto restore = [former = sprite.color()](Node& node) {
        resetSpriteProgram(node);
        node.apply({.opacity = opaque, .color = former});
    };
    sprite.setShader(Shader::overlay);
    sprite.apply({.opacity = 0, .color = color});
    sprite.run(sequence(fadeTo(seconds, alpha), fadeOut(seconds), callOnNode(restore)));
    return true;
}

std::unique_ptr<Sprite> blur_backGround(Node& scene)
{
    auto picture = blurredScreenshot(scene);
    picture->setPosition(winSize.centre());
    return picture;
}

} // namespace zizovu
