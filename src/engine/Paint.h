#pragma once

#include "engine/Color.h"
#include "engine/Transform.h"

namespace zizovu {

enum class Blend : std::uint8_t {
    normal,
    add,
    clear, ///< Rubs out what lies beneath; for drawing into a picture.
};

enum class Shader : std::uint8_t {
    normal,
    gray,
    overlay, ///< Colour and opacity are laid over the picture, which itself stays as it is.
    blur,
};

/// Where and how something is drawn, with all that it inherits from its ancestors.
struct Paint {
    Transform transform; ///< From the node's space to the world.
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;
    Blend blend = Blend::normal;
    Shader shader = Shader::normal;

    bool shows() const { return alpha > 0 || shader == Shader::overlay; }

    /// For something placed by `local` within the present space.
    Paint placed(const Transform& local) const
    {
        auto paint = *this;
        paint.transform = transform * local;
        return paint;
    }

    Paint tinted(Color color, float opacity = opaque) const
    {
        constexpr float share = 1 / opaque;
        return {transform,
                red * color.r * share,
                green * color.g * share,
                blue * color.b * share,
                alpha * opacity * share,
                blend,
                shader};
    }
};

} // namespace zizovu
