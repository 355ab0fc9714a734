/*
 * Keeps the stack of scenes and fixes the order within a step: the actions between the caller's
 * hooks, then the settling work, the freeing of removed nodes and the sound. A buried node is
 * retired at once but destroyed later, so code still running in it during the step keeps its
 * object.
 */
#include "engine/Engine.h"

#include "engine/Canvas.h"

namespace zizovu {

Engine::Engine(const Log& log, const SearchPath& search_path, std::uint64_t seed)
    : log_(log), search_path_(search_path), resources_(log, search_path), audio_(log, search_path), random_(seed),
      input_(*this)
{
    pushScene();
}

Engine::~Engine()
{
    for (auto& scene : std::exchange(scenes_, {}))
        bury(std::move(scene));
    for (auto& stand_in : std::exchange(stand_ins_, {}))
        bury(std::move(stand_in));
    freeRemoved();
    scheduler_.clear();
}

Node& Engine::pushScene()
{
    auto& scene = *scenes_.emplace_back(make());
    scene.enter(&scene);
    return scene;
}

void Engine::popScene()
{
    // `scene()` takes the back of the list, so one scene must remain.
    if (scenes_.size() == 1)
        return;
    bury(std::move(scenes_.back()));
    scenes_.pop_back();
}

void Engine::step(const StepHooks& hooks)
{
    scheduler_.beginStep();
    if (hooks.before_actions)
        hooks.before_actions();
    scheduler_.advance();
    if (hooks.after_actions)
        hooks.after_actions();
    // The list is emptied before the calls, so work queued by a `settle` waits for the next step.
    for (const auto& [node, settle] : std::exchange(settling_, {}))
        if (node)
            settle();
    freeRemoved();
    audio_.update();
}

void Engine::atStepEnd(Node& node, std::function<void()> settle)
{
    settling_.emplace_back(node, std::move(settle));
}

void Engine::resume(const std::vector<Weak<Node>>& nodes)
{
    for (const auto& node : nodes)
        if (node)
            node->resume();
}

Rect Engine::viewport() const
{
    // The smaller ratio lets both sides fit: a design of 480 x 800 in a frame of 960 x 1200 has a
    // zoom of 1.5, covers 720 x 1200 and starts at x = 120.
    const float zoom = std::min(frame_size_.width / design_size_.width, frame_size_.height / design_size_.height);
    const Size size{std::max(std::round(design_size_.width * zoom), 1.0F),
                    std::max(std::round(design_size_.height * zoom), 1.0F)};
    const auto margin = frame_size_.centre() - size.centre();
    return {{std::floor(margin.x), std::floor(margin.y)}, size};
}

void Engine::record(DrawList& list) const
{
    Canvas canvas(list, design_size_, viewport().size);
    scene().render(canvas, {});
}

void Engine::bury(std::unique_ptr<Node> node)
{
    node->retire();
    removed_.push_back(std::move(node));
}

void Engine::freeRemoved()
{
    // A destructor may remove further nodes.
    while (!removed_.empty())
        std::exchange(removed_, {});
}

} // namespace zizovu
