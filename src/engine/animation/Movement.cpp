/*
 * Reads movements from data, samples their tracks and counts the time within them. Reading fills
 * one curve for each property, and sampling asks each curve separately, so a property without keys
 * stays at its rest value. Faulty data is reported and left out or replaced, and reading goes on.
 */
#include "engine/animation/Movement.h"

#include "core/Steps.h"
#include "engine/DataReader.h"
#include "engine/Easing.h"

namespace zizovu {
namespace {

using Shape = Curve<float>::Shape;

/// Far below a step, and above what a time loses by being stored as a float.
constexpr double time_tolerance = 1e-4;

// The shape belongs to the way from the previous key to this one. "step" stays at 0, so the
// earlier value holds until this key's time is reached.
Shape readShape(DataReader& key)
{
    const Shape linear = [](float t) { return t; };
    Shape shape = linear;
    key.readNamed<Shape>("ease", shape,
                         {{"linear", linear},
                          {"in", [](float t) { return easing::in(t); }},
                          {"out", easing::quadOut},
                          {"inOut", easing::sineInOut},
                          {"backIn", easing::backIn},
                          {"backOut", easing::backOut},
                          {"elasticOut", [](float t) { return easing::elasticOut(t); }},
                          {"bounceOut", easing::bounceOut},
                          {"step", [](float) { return 0.F; }}});
    return shape;
}

void readKey(DataReader key, Track& track)
{
    float time = 0;
    if (!key.read("t", time) || time < 0)
        return key.report("a key needs a time \"t\" of no less than 0");
    const auto shape = readShape(key);
    // Adds a key only for a property that is given, and tells the caller whether it was.
    const auto take = [&]<class T>(std::string_view name, Curve<T>& curve) {
        T value{};
        const bool given = key.read(name, value);
        if (given)
            curve.add(time, std::move(value), shape);
        return given;
    };

    take("x", track.x);
    take("y", track.y);
    take("rotation", track.rotation);
    key.field("scale");
    // The value for one axis goes before the common one: "scale" 2 with "scaleX" 3 keys 3 across
    // and 2 upwards.
    if (!take("scaleX", track.scale_x))
        take("scale", track.scale_x);
    if (!take("scaleY", track.scale_y))
        take("scale", track.scale_y);
    take("opacity", track.opacity);
    take("color", track.color);
    take("picture", track.picture);
    take("visible", track.visible);
    key.finish();
}

} // namespace

// Only opacity is clamped here, since an easing that overshoots could carry it out of range;
// position, turn and scale may overshoot.
Pose Track::at(float time, const Pose& rest) const
{
    return {{x.at(time, rest.position.x), y.at(time, rest.position.y)},
            rotation.at(time, rest.rotation),
            {scale_x.at(time, rest.scale.x), scale_y.at(time, rest.scale.y)},
            std::clamp(opacity.at(time, rest.opacity), 0.F, opaque),
            color.at(time, rest.color)};
}

Track Track::read(std::string target, const DataReader& keys)
{
    Track track{std::move(target), keys.place()};
    for (const auto& key : keys.items())
        readKey(key, track);
    return track;
}

Movement Movement::read(DataReader reader)
{
    Movement movement;
    reader.read("name", movement.name);
    if (!reader.read("length", movement.length) || movement.length < 0) {
        reader.report("needs a length of no less than 0");
        movement.length = 0;
    }
    reader.read("loop", movement.loop);
    if (const auto tracks = reader.field("tracks"))
        for (const auto& [target, keys] : tracks->entries())
            movement.tracks.push_back(Track::read(target, keys));
    reader.finish();
    return movement;
}

bool Playhead::step(double speed)
{
    elapsed_ += step_seconds * std::max(speed, 0.0);
    if (elapsed_ + time_tolerance < length_)
        return false;
    elapsed_ = loop_ && length_ > 0 ? std::fmod(std::max(elapsed_ - length_, 0.0), length_) : length_;
    return !loop_;
}

float Playhead::time() const
{
    return static_cast<float>(elapsed_);
}

} // namespace zizovu
