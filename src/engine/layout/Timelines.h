#pragma once

#include "engine/Node.h"
#include "engine/animation/Movement.h"

namespace zizovu {

/// What a layout keeps on each of its nodes: the pose that the file gives it, from which timelines work.
struct RestPose {
    Pose pose;  ///< Without its position.
    Vec2 shift; ///< How far timelines have moved the node. They add to its place, so that others may move it too.
};

/// Plays the timelines and motions of one layout. The movements must outlive it.
class Timelines {
public:
    /// Looks for the tracks' nodes below `root`; a track without a target moves `root` itself.
    void add(const Movement& timeline, Node& root);
    /// A motion has no name and plays from the start.
    void addMotion(const Movement& motion, Node& node);

    const Movement* find(std::string_view name) const;
    void play(std::string_view name, std::optional<bool> loop);
    void stop(std::string_view name);
    bool isPlaying(std::string_view name) const;
    bool isIdle() const { return playing_.empty(); }
    void step();

private:
    struct Timeline {
        const Movement* movement;
        std::vector<Weak<Node>> nodes; ///< One a track.
    };

    struct Playing {
        std::size_t timeline;
        Playhead playhead;
        bool ended = false;
    };

    const std::string& nameOf(const Playing& playing) const { return timelines_[playing.timeline].movement->name; }
    void start(std::size_t timeline, bool loop);
    void apply(const Playing& playing) const;

    std::vector<Timeline> timelines_;
    std::vector<Playing> playing_; ///< The one started last has the last word.
};

} // namespace zizovu
