#pragma once

#include "engine/animation/Armature.h"

namespace zizovu {

/// An egg in its nest, standing on the node's origin.
class EggSprite : public Armature {
public:
    /// In the order of the animation's movements.
    enum class Motion { unripe, ripe, hatching, upgrading };

    explicit EggSprite(Engine& engine) : Armature(engine, "dandan.ExportJson") {}

    void show(std::string_view picture, bool ripe)
    {
        setBonePicture("Layer2", picture);
        perform(ripe ? Motion::ripe : Motion::unripe);
    }

    void perform(Motion motion) { playIndex(static_cast<std::size_t>(motion)); }
};

} // namespace zizovu
