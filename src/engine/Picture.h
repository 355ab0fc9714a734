#pragma once

#include "core/Geometry.h"

#include <memory>
#include <optional>
#include <string>

namespace zizovu {

class Texture;

/// The margins of a nine-slice that keep their size, in points.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A rectangle of a texture, with its size on screen. A picture keeps its texture from being purged.
struct Picture {
    std::string name;
    std::shared_ptr<Texture> texture; ///< Null in an empty picture, which draws nothing.
    Rect texels;                      ///< Counted from the texture's lower left corner.
    Size size;
    std::optional<Insets> slice;
    /// The texels outside which the picture is wholly clear at every size it can be shown at, where that is less than
    /// all of them: nothing beyond them needs drawing.
    std::optional<Rect> visible;

    explicit operator bool() const { return texture != nullptr; }

    /// The piece under `area`, given in points from the picture's lower left corner.
    Picture part(const Rect& area) const;
    /// The part of `area`, which shows the whole picture, that its visible texels cover.
    Rect visibleArea(const Rect& area) const;
};

} // namespace zizovu
