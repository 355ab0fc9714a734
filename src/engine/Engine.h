#pragma once

#include "core/Random.h"
#include "core/Steps.h"
#include "engine/AudioDevice.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"

namespace zizovu {

class Window;
struct DrawList;

/// What the caller does within a step, on either side of the actions.
struct StepHooks {
    std::function<void()> before_actions;
    std::function<void()> after_actions;
};

/// Owns the scenes and all that they need. It steps without a window; `Window` shows it.
class Engine {
public:
    /// The log and the search path must outlive the engine.
    Engine(const Log& log, const SearchPath& search_path, std::uint64_t seed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    const Log& log() const { return log_; }
    const SearchPath& searchPath() const { return search_path_; }
    Resources& resources() { return resources_; }
    AudioDevice& audio() { return audio_; }
    Input& input() { return input_; }
    /// For decoration only.
    Random& random() { return random_; }
    /// Null while no window shows this engine.
    Window* window() const { return window_; }

    /// A node outside any tree.
    template <class T = Node, class... Arguments>
    std::unique_ptr<T> make(Arguments&&... arguments)
    {
        return std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
    }

    /// The root of the top scene, which alone steps, is drawn and takes input. The first scene is there from the start.
    Node& scene() const { return *scenes_.back(); }
    Node& pushScene();
    /// Removes the top scene as `Node::removeFromParent` would. The first scene stays.
    void popScene();

    /// Advances by `step_seconds`. Input is handed over before it, through `input()`.
    void step(const StepHooks& hooks = {});
    /// The sum of the frame times so far.
    double time() const { return static_cast<double>(scheduler_.steps()) * step_seconds; }
    /// Pauses every node of the top scene that has an action or a tick; the answer resumes them.
    std::vector<Weak<Node>> pauseAllRunning() { return scheduler_.pauseAllRunning(); }
    static void resume(const std::vector<Weak<Node>>& nodes);
    /// Calls `settle` once, at the end of this step, unless the node has gone by then: for work that a batch of
    /// changes needs only once, such as a layout.
    void atStepEnd(Node& node, std::function<void()> settle);

    /// The window's size in pixels. With a design rule, the design size follows it.
    Size frameSize() const { return frame_size_; }
    void setFrameSize(Size pixels);
    /// The world's size in points.
    Size designSize() const { return design_size_; }
    void setDesignSize(Size points);
    /// From now on the design size is the rule's answer for the frame size, whenever that changes.
    void setDesignRule(std::function<Size(Size)> rule);
    /// Calls `fit` now, and again whenever the design size changes while the node lives: for what is placed or sized
    /// by the whole screen.
    void followScreen(Node& node, std::function<void()> fit);
    /// The whole pixels of the frame that show the design area: as many as fit, centred.
    Rect viewport() const;
    float pixelsPerPoint() const { return viewport().size.width / design_size_.width; }

    /// Records the top scene as the viewport shows it.
    void record(DrawList& list) const;

private:
    friend class Node;
    friend class Window;

    void bury(std::unique_ptr<Node> node);
    void freeRemoved();

    const Log& log_;
    const SearchPath& search_path_;
    Resources resources_;
    AudioDevice audio_;
    Random random_;
    Input input_;
    Scheduler scheduler_;
    Window* window_ = nullptr;
    Size frame_size_{480, 800};
    Size design_size_{480, 800};
    std::vector<std::unique_ptr<Node>> scenes_;
    std::vector<std::unique_ptr<Node>> removed_;
    std::vector<std::pair<Weak<Node>, std::function<void()>>> settling_;
    std::function<Size(Size)> design_rule_;
    /// Shared, so that a fit that keeps state in itself keeps it across the copy that a change runs through.
    std::vector<std::pair<Weak<Node>, std::shared_ptr<std::function<void()>>>> screen_followers_;
    static constexpr std::size_t least_swept_followers = 16;
    std::size_t followers_swept_ = least_swept_followers;
    std::vector<std::unique_ptr<Node>> stand_ins_;
};

} // namespace zizovu
