/*
 * Plays keyed movements on a skeleton that it reads but does not change. Each tick moves the
 * playhead and then poses: the file's bones are worked out into `bones_`, and added bones, which
 * are real nodes, are set from there. Drawing only reads these states. The skeleton's bones, a
 * movement's tracks and `bones_` share one index, and `movement_` points into the skeleton, which
 * `skeleton_` keeps alive.
 */
#include "engine/animation/Armature.h"

#include "engine/Canvas.h"
#include "engine/animation/Skeleton.h"
#include "engine/loadData.h"

#include <numbers>

namespace zizovu {
namespace {

std::shared_ptr<const Skeleton> loadSkeleton(Engine& engine, std::string_view name)
{
    return loadData<Skeleton>(engine, "animations", name);
}

} // namespace

Armature::Armature(Engine& engine, std::string_view animation)
    : Node(engine), animation_(animation.substr(0, animation.find('.'))), skeleton_(loadSkeleton(engine, animation)),
      bones_(skeleton_->bones.size())
{
    // Gives each bone state its picture pointer, which `draw` follows without a check.
    pose();
}

Armature::Armature(Engine& engine, std::string_view animation, std::string_view movement) : Armature(engine, animation)
{
    play(movement);
}

void Armature::preload(Engine& engine, std::string_view animation)
{
    loadSkeleton(engine, animation);
}

Armature& Armature::play(std::string_view movement, std::optional<bool> loop)
{
    if (movement.empty())
        return playIndex(0, loop);
    const auto& movements = skeleton_->movements;
    const auto found = std::ranges::find(movements, movement, &Movement::name);
    return start(found == movements.end() ? nullptr : &*found, std::string(movement), loop);
}

Armature& Armature::playIndex(std::size_t index, std::optional<bool> loop)
{
    const auto& movements = skeleton_->movements;
    if (index >= movements.size())
        return start(nullptr, std::to_string(index), loop);
    return start(&movements[index], movements[index].name, loop);
}

// Without a movement the playhead has length 0 and does not loop, so the next tick completes it,
// and the bones fall back to their rest pose. A skeleton with no bones is not logged. Posing here
// shows the new movement even if a frame is drawn before the next tick.
Armature& Armature::start(const Movement* movement, std::string name, std::optional<bool> loop)
{
    if (!movement && !bones_.empty())
        engine().log().missing(fmt::format("movement {} of {}", name, animation_));
    movement_ = movement;
    movement_name_ = std::move(name);
    playhead_ = movement ? Playhead(movement->length, loop.value_or(movement->loop)) : Playhead();
    playing_ = true;
    setTicking(true);
    pose();
    return *this;
}

void Armature::stop()
{
    playing_ = false;
    setTicking(false);
}

std::vector<std::string> Armature::movementNames() const
{
    std::vector<std::string> names;
    for (const auto& movement : skeleton_->movements)
        names.push_back(movement.name);
    return names;
}

Armature& Armature::onComplete(std::function<void(const std::string&)> handler)
{
    on_complete_ = std::move(handler);
    return *this;
}

Armature& Armature::removeWhenDone()
{
    return onComplete([this](const std::string&) { removeFromParent(); });
}

Armature& Armature::hideWhenDone()
{
    return onComplete([this](const std::string&) { setVisible(false); });
}

// An empty name stores an empty picture, which hides the bone in `draw`. It does not bring the
// keyed pictures back.
void Armature::setBonePicture(std::string_view bone, std::string_view picture)
{
    if (const auto index = findBone(bone))
        bones_[*index].replacement = picture.empty() ? Picture{} : engine().resources().picture(picture);
}

// When the parent bone is missing, the skin is still added and drawn, but it follows nothing.
// Otherwise it is posed at once and does not wait for a tick.
Node& Armature::addBone(std::string name, std::string_view parent_bone, std::unique_ptr<Node> skin, int z)
{
    auto& bone = add({.z = z, .name = std::move(name)});
    if (const auto parent = findBone(parent_bone))
        poseAddedBone(added_bones_.emplace_back(AddedBone{bone, *parent}));
    return bone.add(std::move(skin));
}

std::optional<std::size_t> Armature::findBone(std::string_view name) const
{
    const auto index = skeleton_->boneNamed(name);
    if (!index)
        engine().log().missing(fmt::format("bone {} of {}", name, animation_));
    return index;
}

void Armature::tick()
{
    const bool completed = playhead_.step(speed_);
    pose();
    if (!completed)
        return;
    // Must come before the handler: a handler that plays another movement would otherwise have it
    // stopped again.
    stop();
    // Copies, since the handler may play another movement or replace itself.
    if (const auto handler = on_complete_)
        handler(std::string(movement_name_));
}

// A bone multiplies its own transform with its parent's, so the parent must already hold this
// step's values. Added bones come last, as they copy finished states.
void Armature::pose()
{
    for (const auto index : skeleton_->parents_first)
        poseBone(index);
    for (const auto& bone : added_bones_)
        poseAddedBone(bone);
}

void Armature::poseBone(std::size_t index)
{
    static const Track no_keys;
    const auto& bone = skeleton_->bones[index];
    // Tracks are found by the bone's index, so a movement needs one for each bone, in the same
    // order.
    const auto& track = movement_ ? movement_->tracks[index] : no_keys;
    const float time = playhead_.time();
    const auto pose = track.at(time, bone.rest);

    auto& state = bones_[index];
    state.transform = Transform::of(pose.position, pose.rotation, pose.scale);
    state.opacity = track.visible.held(time, bone.visible) ? pose.opacity : 0;
    state.color = pose.color;
    // Points to a key's picture or to the bone's rest picture. Both lie in the skeleton, so the
    // pointer outlives this call.
    state.picture = &track.picture.held(time, bone.picture);
    if (bone.parent) {
        state.transform = bones_[*bone.parent].transform * state.transform;
        // Hiding passes down: a parent at 0 takes its children to 0, and a half opaque parent
        // halves them. Colour is not inherited.
        state.opacity *= bones_[*bone.parent].opacity / opaque;
    }
}

// Splits the bone's matrix into the turn and scale that a node takes; any skew is lost. With a =
// 0, b = -2, c = 3 and d = 0 the width is 2, the turn 90 degrees clockwise and the height 6 / 2 =
// 3. The determinant keeps its sign, so a mirrored bone gets a negative height.
void Armature::poseAddedBone(const AddedBone& bone) const
{
    if (!bone.node)
        return;
    const auto& parent = bones_[bone.parent];
    const auto& map = parent.transform;
    const float width = std::hypot(map.a, map.b);
    bone.node->setPosition(map.offset);
    bone.node->setRotation(-std::atan2(map.b, map.a) * 180 / std::numbers::pi_v<float>);
    bone.node->setScale({width, width > 0 ? (map.a * map.d - map.b * map.c) / width : 0});
    bone.node->setOpacity(parent.opacity);
}

void Armature::draw(Canvas& canvas, const Paint& paint)
{
    for (std::size_t index = 0; index < bones_.size(); ++index) {
        const auto& bone = skeleton_->bones[index];
        const auto& state = bones_[index];
        const auto& picture = state.replacement ? *state.replacement : *state.picture;
        if (!picture || state.opacity == 0)
            continue;
        auto own = paint.placed(state.transform).tinted(state.color, state.opacity);
        // A normal bone keeps the blend of the paint it was given.
        if (bone.blend != Blend::normal)
            own.blend = bone.blend;
        // The anchor is a share of the picture's size: at (0.5, 0.5) a picture of 100 by 40 starts
        // at (-50, -20), centred on the bone.
        const Vec2 corner{-bone.anchor.x * picture.size.width, -bone.anchor.y * picture.size.height};
        canvas.draw(picture, {corner, picture.size}, own);
    }
}

} // namespace zizovu
