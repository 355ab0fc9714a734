#include "engine/Picture.h"

#include <algorithm>

namespace zizovu {

Picture Picture::part(const Rect& area) const
{
    if (!texture)
        return {};
    const float across = texels.size.width / size.width;
    const float up = texels.size.height / size.height;
    const Rect piece{texels.origin + Vec2{area.origin.x * across, area.origin.y * up},
                     {area.size.width * across, area.size.height * up}};
    Picture taken{name, texture, piece, area.size};
    if (visible) {
        const Vec2 low{std::max(piece.origin.x, visible->origin.x), std::max(piece.origin.y, visible->origin.y)};
        const Vec2 high{std::min(piece.right(), visible->right()), std::min(piece.top(), visible->top())};
        taken.visible = Rect{low, {std::max(high.x - low.x, 0.F), std::max(high.y - low.y, 0.F)}};
    }
    return taken;
}

Rect Picture::visibleArea(const Rect& area) const
{
    if (!visible)
        return area;
    const float across = area.size.width / texels.size.width;
    const float up = area.size.height / texels.size.height;
    return {area.origin +
                Vec2{(visible->origin.x - texels.origin.x) * across, (visible->origin.y - texels.origin.y) * up},
            {visible->size.width * across, visible->size.height * up}};
}

} // namespace zizovu
