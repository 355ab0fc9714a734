#pragma once

#include "engine/Picture.h"
#include "engine/animation/Curve.h"

namespace zizovu {

class DataReader;

/// The values of a bone or a node that a track interpolates.
struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    float opacity = opaque;
    Color color;
};

/// What a movement does to one bone, or a timeline to one node.
struct Track {
    std::string target;
    std::string place; ///< Where it is written, for reports.
    Curve<float> x;
    Curve<float> y;
    Curve<float> rotation;
    Curve<float> scale_x;
    Curve<float> scale_y;
    Curve<float> opacity;
    Curve<Color> color;
    Curve<Picture> picture;
    Curve<bool> visible;

    Pose at(float time, const Pose& rest) const;

    static Track read(std::string target, const DataReader& keys);
};

/// A movement of an animation, or a timeline of a layout.
struct Movement {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;

    static Movement read(DataReader reader);
};

/// The time within a movement that is being played.
class Playhead {
public:
    Playhead() = default;
    Playhead(float length, bool loop) : length_(length), loop_(loop) {}

    /// Advances by one step; true when that reaches the end of a movement that does not loop.
    bool step(double speed = 1);
    float time() const;

private:
    float length_ = 0;
    bool loop_ = false;
    double elapsed_ = 0;
};

} // namespace zizovu
