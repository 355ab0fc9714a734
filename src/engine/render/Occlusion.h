#pragma once

#include "engine/render/GpuTexture.h"

/// Where quads hide what lies beneath them, so that an opaque backdrop need not be filled there.
namespace zizovu::occlusion {

using Run = GpuTexture::Run;

/// The pixels that the quad at `corners` surely paints opaque, row by row: those whose texels, and the neighbours that
/// filtering mixes in, are all opaque. `texture` holds the opaque runs of its texture, and is null for a plain colour.
/// Empty unless the quad is upright and unfaded; it must be sampled without mipmaps.
std::vector<Run> opaqueCover(const Vertex* corners, const std::vector<Run>* texture, Size texture_size,
                             const PixelBox& scissor);

/// Sorted by row and then from the left, with overlapping and touching runs joined and short ones left out.
std::vector<Run> joined(std::vector<Run> runs);

/// The upright quad at `corners` as quads that leave out the pixels of `cover` (joined), each with the texture points
/// that the whole quad gives it; nothing when there is nothing to leave out.
std::vector<Vertex> around(const Vertex* corners, const std::vector<Run>& cover);

} // namespace zizovu::occlusion
