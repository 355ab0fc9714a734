/*
 * Binds each movement's tracks to nodes once, then writes the values sampled at a playhead's time
 * into those nodes, at the start and again on each step. A timeline has to be added before its
 * name can be played. What is playing refers to its timeline by index, so timelines_ may grow but
 * must keep its order. Rotation, scale, opacity and colour are worked out from the rest pose
 * attached to the node, so applying the same time twice changes nothing further.
 */
#include "engine/layout/Timelines.h"

#include "core/Text.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace zizovu {
namespace {

// An empty name stays at the same node, so "a//b" leads where "a/b" does. Once a name is not
// found, the null is carried through the remaining names and returned.
Node* follow(Node& root, std::string_view path)
{
    auto* node = &root;
    for (const auto& name : split(path, '/'))
        node = node && !name.empty() ? node->tryFind(name) : node;
    return node;
}

/// A sprite that was given a size of its own keeps it.
void showPicture(Node& node, const Curve<Picture>& keys, float time)
{
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite)
        return;
    const auto& picture = keys.held(time, sprite->picture());
    if (picture.name == sprite->picture().name)
        return;
    // Compared before setPicture(), which replaces the old size. With a 40x40 picture shown at
    // 40x40, a 60x60 one makes the sprite 60x60; shown at 80x80, it stays 80x80.
    const auto size = sprite->size() == sprite->picture().size ? picture.size : sprite->size();
    sprite->setPicture(picture);
    sprite->setSize(size);
}

/// Leaves alone every property that the track does not name.
void applyTrack(const Track& track, float time, Node& node)
{
    auto& [rest, shift] = node.attachment<RestPose>();
    const auto pose = track.at(time, {.rotation = rest.rotation, .opacity = rest.opacity, .color = rest.color});

    const Vec2 shifted{track.x ? pose.position.x : shift.x, track.y ? pose.position.y : shift.y};
    // Moves the node by the difference alone: if the shift was 10 and the track now says 15, the
    // node moves by 5. An axis without a track keeps its shift, so its difference is 0.
    node.setPosition(node.position() + (shifted - std::exchange(shift, shifted)));
    node.setScale({track.scale_x ? rest.scale.x * pose.scale.x : node.scale().x,
                   track.scale_y ? rest.scale.y * pose.scale.y : node.scale().y});
    if (track.rotation)
        node.setRotation(pose.rotation);
    if (track.opacity)
        node.setOpacity(pose.opacity);
    if (track.color)
        node.setColor(pose.color);
    if (track.visible)
        node.setVisible(track.visible.held(time, node.visible()));
    if (track.picture)
        showPicture(node, track.picture, time);
}

} // namespace

void Timelines::add(const Movement& timeline, Node& root)
{
    auto& added = timelines_.emplace_back(Timeline{&timeline});
    // A node that is not found is still stored, as null, so that nodes and tracks keep the same
    // indices; apply() passes over it.
    for (const auto& track : timeline.tracks)
        if (!added.nodes.emplace_back(follow(root, track.target)))
            root.engine().log().error("%s: no such node", track.place);
}

void Timelines::addMotion(const Movement& motion, Node& node)
{
    add(motion, node);
    start(timelines_.size() - 1, true);
}

const Movement* Timelines::find(std::string_view name) const
{
    for (const auto& timeline : timelines_)
        if (timeline.movement->name == name)
            return timeline.movement;
    return nullptr;
}

void Timelines::play(std::string_view name, std::optional<bool> loop)
{
    // Stopping first makes a movement that is already playing start over instead of running twice.
    // Every timeline of that name is then started.
    stop(name);
    for (std::size_t index = 0; index < timelines_.size(); ++index)
        if (const auto& movement = *timelines_[index].movement; movement.name == name)
            start(index, loop.value_or(movement.loop));
}

void Timelines::stop(std::string_view name)
{
    std::erase_if(playing_, [&](const Playing& playing) { return nameOf(playing) == name; });
}

bool Timelines::isPlaying(std::string_view name) const
{
    return std::ranges::any_of(playing_, [&](const Playing& playing) { return nameOf(playing) == name; });
}

void Timelines::step()
{
    for (auto& playing : playing_) {
        // One that ends on this step is still applied before it is erased, so its nodes are left
        // with the values of its last time.
        playing.ended = playing.playhead.step();
        apply(playing);
    }
    std::erase_if(playing_, [](const Playing& playing) { return playing.ended; });
}

void Timelines::start(std::size_t timeline, bool loop)
{
    // Applied at once, so that the first values show without waiting for a step.
    apply(playing_.emplace_back(Playing{timeline, {timelines_[timeline].movement->length, loop}}));
}

void Timelines::apply(const Playing& playing) const
{
    const auto& [movement, nodes] = timelines_[playing.timeline];
    for (std::size_t index = 0; index < nodes.size(); ++index)
        if (nodes[index])
            applyTrack(movement->tracks[index], playing.playhead.time(), *nodes[index]);
}

} // namespace zizovu
