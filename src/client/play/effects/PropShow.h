#pragma once

#include "core/Geometry.h"
#include "rules/PropType.h"

#include <optional>

namespace zizovu {

class Audio;
class Node;

/// The prop's animation and sound, aimed at a point of the play area or, without one, at its centre.
void playPropShow(Node& overlay, Audio& audio, PropType prop, std::optional<Vec2> target);

} // namespace zizovu
