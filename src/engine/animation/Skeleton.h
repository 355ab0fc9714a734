#pragma once

#include "engine/Paint.h"
#include "engine/animation/Movement.h"

namespace zizovu {

struct Bone {
    std::string name;
    std::optional<std::size_t> parent;
    Pose rest;
    Picture picture;
    Vec2 anchor{0.5, 0.5};
    Blend blend = Blend::normal;
    bool visible = true;
};

/// An animation file. Bones are referred to by their index, which is their drawing order.
struct Skeleton {
    std::vector<Bone> bones;
    std::vector<std::size_t> parents_first; ///< Every bone, each after its parent.
    std::vector<Movement> movements;        ///< Each with one track a bone, in the bones' order.

    std::optional<std::size_t> boneNamed(std::string_view name) const;

    static Skeleton read(DataReader reader);
};

/// The key "blend", which bones, emitters and layout nodes share.
void readBlend(DataReader& reader, Blend& into);
/// The keys "rotation", "scale", "scaleX", "scaleY", "opacity" and "color", which bones and layout nodes share.
void readPose(DataReader& reader, Pose& into);

} // namespace zizovu
