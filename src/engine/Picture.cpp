#include "engine/Picture.h"

namespace zizovu {

Picture Picture::part(const Rect& area) const
{
    if (!texture)
        return {};
    const float across = texels.size.width / size.width;
    const float up = texels.size.height / size.height;
    const Rect piece{texels.origin + Vec2{area.origin.x * across, area.origin.y * up},
                     {area.size.width * across, area.size.height * up}};
    return {name, texture, piece, area.size};
}

} // namespace zizovu
