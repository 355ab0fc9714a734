#pragma once

#include "engine/Paint.h"
#include "engine/Picture.h"

#include <vector>

namespace zizovu {

class DataReader;

/// One emitter of a particle file; docs/resources.md explains the values.
struct Emitter {
    /// Drawn anew for each particle, from x to y.
    using Range = Vec2;

    std::vector<Picture> pictures;
    std::vector<Color> colors{white};
    Blend blend = Blend::normal;

    int burst = 0;
    float rate = 0;
    float duration = 0; ///< Below 0: for ever.

    Range life{1, 1};
    Size area;
    Range direction{0, 360};
    Range speed;
    Vec2 gravity;
    Range drag;
    Range rotation;
    Range spin;
    Range scale{1, 1};
    Range end_scale{1, 1};
    Range opacity{opaque, opaque};
    Range end_opacity;
    Range fade_from;
    bool trail = false;
};

/// A particle file.
struct ParticleEffect {
    std::vector<Emitter> emitters; ///< Each with a picture and a colour at least.

    static ParticleEffect read(DataReader reader);
};

} // namespace zizovu
