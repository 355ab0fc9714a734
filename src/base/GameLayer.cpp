/*
 * Carries a layer from creation through updates, touches and pausing to its removal. Each public
 * step guards itself with a flag or an optional, then calls a hook that subclasses override. Both
 * ways of taking touches go through one listener slot, so they exclude each other until the
 * listener is removed.
 */
#include "base/GameLayer.h"

#include "base/GameScene.h"
#include "engine/Engine.h"

namespace zizovu {

GameLayer::GameLayer(GameScene& scene) : Node(scene.engine(), winSize), scene_(scene) {}

Game& GameLayer::game() const
{
    return scene_.game();
}

void GameLayer::preloadSheets(const std::vector<std::string>& sheets)
{
    for (const auto& sheet : sheets)
        if (auto texture = engine().resources().preloadSheet(sheet))
            preloaded_.push_back(std::move(texture));
}

void GameLayer::preloadSheetsOf(const std::vector<std::string>& pictures)
{
    for (const auto& picture : pictures)
        if (auto texture = engine().resources().preloadSheetOf(picture))
            preloaded_.push_back(std::move(texture));
}

bool GameLayer::create(LayerPara&)
{
    onCreate();
    return true;
}

bool GameLayer::destroy(bool clean)
{
    // The flag is set before any hook runs, so a hook that calls `destroy` again gets false
    // instead of a second round.
    if (std::exchange(destroyed_, true))
        return false;
    leave();
    if (clean)
        scene_.game_clean();
    // Comes last, because the hooks above still run with the layer in its place.
    removeFromParent();
    return true;
}

void GameLayer::update()
{
    // The count advances only while updates are on, so it resumes where it stopped.
    if (update_enabled_)
        onUpdate(step_seconds, ++update_count_);
}

void GameLayer::listen(TouchListener listener)
{
    // The first listener wins; a later one is dropped until `removeTouchListener` frees the slot.
    if (!std::exchange(listening_, true))
        onTouch(std::move(listener));
}

void GameLayer::setTouchListener()
{
    listen({.began = [this](Touch& touch) { return onCellTouchBegin(touch); },
            .moved = [this](Touch& touch) { onCellTouchMoved(touch); },
            .ended = [this](Touch& touch) { onCellTouchEnded(touch); },
            .cancelled = [this](Touch& touch) { onCellTouchCancelled(touch); }});
}

void GameLayer::addTouchEventListener(std::function<void(TouchPhase)> handler)
{
    // A touch that begins outside is refused, and a release outside is reported as cancelled, so
    // the handler sees `ended` only for a release inside.
    const auto report = [this, handler = std::move(handler)](const Touch& touch) {
        const bool inside = contains(touch.at);
        if (touch.phase == TouchPhase::began && !inside)
            return false;
        handler(touch.phase == TouchPhase::ended && !inside ? TouchPhase::cancelled : touch.phase);
        return true;
    };
    listen({.began = report, .moved = report, .ended = report, .cancelled = report});
}

bool GameLayer::removeTouchListener()
{
    onTouch({});
    return std::exchange(listening_, false);
}

bool GameLayer::pause()
{
    if (is_pause())
        return false;
    // Setting the optional is what marks the pause, even when no node was running and the list is
    // empty.
    paused_nodes_ = engine().pauseAllRunning();
    Node::pause();
    return true;
}

bool GameLayer::restart()
{
    if (!is_pause())
        return false;
    Engine::resume(*paused_nodes_);
    paused_nodes_.reset();
    resume();
    return true;
}

} // namespace zizovu
