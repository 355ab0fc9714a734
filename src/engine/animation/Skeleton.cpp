/*
 * Parses an animation file into bones, a parents-first order and movements. Skeleton::read goes
 * over the bones twice, because a bone may name a parent that is listed after it, then sorts them
 * by depth, and reads the movements last, since their tracks are matched to bones by name. A wrong
 * name is reported through the reader, and reading goes on without that link or track.
 */
#include "engine/animation/Skeleton.h"

#include "engine/DataReader.h"

#include <numeric>

namespace zizovu {
namespace {

Bone readBone(DataReader& reader)
{
    Bone bone;
    reader.read("name", bone.name);
    reader.read("x", bone.rest.position.x);
    reader.read("y", bone.rest.position.y);
    readPose(reader, bone.rest);
    reader.read("picture", bone.picture);
    reader.read("anchor", bone.anchor);
    reader.read("visible", bone.visible);
    readBlend(reader, bone.blend);
    return bone;
}

void linkParent(Skeleton& skeleton, std::size_t bone, DataReader& reader)
{
    std::string name;
    if (!reader.read("parent", name))
        return;
    const auto parent = skeleton.boneNamed(name);
    if (!parent)
        return reader.report("unknown parent \"" + name + '"');
    // Climbs from the new parent to its root. The climb ends because each link made so far passed
    // this same check, and a bone that names itself is caught at the first step.
    for (auto ancestor = parent; ancestor; ancestor = skeleton.bones[*ancestor].parent)
        if (ancestor == bone)
            return reader.report("a bone cannot be its own ancestor");
    skeleton.bones[bone].parent = parent;
}

std::vector<std::size_t> parentsFirst(const std::vector<Bone>& bones)
{
    std::vector<std::size_t> order(bones.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts by the number of ancestors, so a parent, being one step less deep, comes before its
    // children. If bone 0 hangs on bone 1 and bone 1 is a root, the depths are 1 and 0 and the
    // order is 1, 0.
    std::ranges::sort(order, {}, [&](std::size_t bone) {
        int depth = 0;
        for (auto parent = bones[bone].parent; parent; parent = bones[*parent].parent)
            ++depth;
        return depth;
    });
    return order;
}

Movement readMovement(const Skeleton& skeleton, const DataReader& reader)
{
    auto movement = Movement::read(reader);
    // One slot a bone, so that a bone's index also finds its track. A bone without a track keeps a
    // default one, and of two tracks for one bone the later stays.
    std::vector<Track> by_bone(skeleton.bones.size());
    for (auto& track : movement.tracks) {
        if (const auto bone = skeleton.boneNamed(track.target))
            by_bone[*bone] = std::move(track);
        else
            reader.report("unknown bone \"" + track.target + '"');
    }
    movement.tracks = std::move(by_bone);
    return movement;
}

} // namespace

std::optional<std::size_t> Skeleton::boneNamed(std::string_view name) const
{
    // Of several bones with one name, the first is found.
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? std::nullopt : std::optional<std::size_t>(found - bones.begin());
}

Skeleton Skeleton::read(DataReader reader)
{
    Skeleton skeleton;
    auto bones = reader.list("bones");
    for (auto& entry : bones) {
        auto bone = readBone(entry);
        // Looks before the bone is added, or it would find itself. A bone with a taken name is
        // still added, because the second pass relies on entries and bones having the same
        // indices.
        if (!bone.name.empty() && skeleton.boneNamed(bone.name))
            entry.report("another bone has this name");
        skeleton.bones.push_back(std::move(bone));
    }
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        linkParent(skeleton, bone, bones[bone]);
        bones[bone].finish();
    }
    skeleton.parents_first = parentsFirst(skeleton.bones);

    for (const auto& movement : reader.list("movements"))
        skeleton.movements.push_back(readMovement(skeleton, movement));
    reader.finish();
    return skeleton;
}

void readBlend(DataReader& reader, Blend& into)
{
    reader.readNamed<Blend>("blend", into, {{"normal", Blend::normal}, {"add", Blend::add}});
}

void readPose(DataReader& reader, Pose& into)
{
    reader.read("rotation", into.rotation);
    reader.readOneOrTwo("scale", into.scale);
    // Read after "scale", so that either key overrides its own half of the pair.
    reader.read("scaleX", into.scale.x);
    reader.read("scaleY", into.scale.y);
    reader.read("opacity", into.opacity);
    into.opacity = std::clamp(into.opacity, 0.F, opaque);
    reader.read("color", into.color);
}

} // namespace zizovu
