#pragma once

#include "engine/ReleasedBy.h"

#include <SDL_surface.h>

#include <cstdint>
#include <memory>

namespace zizovu {

using Surface = std::unique_ptr<SDL_Surface, ReleasedBy<SDL_FreeSurface>>;

/// A row of a surface of 32-bit pixels, counted from the top.
inline const std::uint32_t* rowOf(const SDL_Surface& surface, int y)
{
    return static_cast<const std::uint32_t*>(surface.pixels) + static_cast<std::size_t>(y) * surface.pitch / 4;
}

} // namespace zizovu
