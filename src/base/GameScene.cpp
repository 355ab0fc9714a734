/*
 * Switches screens, opens dialogs over them and drives their updates from one main scene. A switch
 * runs in stages: a timer builds the new screen, the old one is destroyed, the new one waits in
 * `pending_`, and `finishJump` creates and places it. Between the last two stages `current_` is
 * null, which stops updates, keys and ordinary dialogs from reaching a screen. Dialogs are tracked
 * by weak handles only, since the node they were added to owns them. A pause puts a second scene
 * on top and halts the frame counter, and with it the scheduled purge.
 */
#include "base/GameScene.h"

#include "engine/Allocator.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace zizovu {
namespace {

constexpr double jump_delay = 0.1;
constexpr double loading_time = 1;

/// The play area stays centred in the design area, whatever the window's size becomes.
Node& asPlayArea(Node& scene)
{
    scene.setSize(winSize);
    scene.engine().followScreen(scene, [&scene] { scene.setPosition(get_offset_point(scene.engine(), {})); });
    return scene;
}

Engine& followingTheWindow(Engine& engine)
{
    engine.setDesignRule(designSizeFor);
    return engine;
}

bool sendKey(GameLayer* layer, const KeyEvent& event)
{
    return layer && (event.pressed ? layer->onKeyPressed(event.key) : layer->onKeyReleased(event.key));
}

} // namespace

// The design rule is set before the root is laid out by it. `temp_` is built from `root_`, so
// `root_` must stay declared before it.
GameScene::GameScene(Engine& engine, Game& game, SceneHooks hooks)
    : engine_(engine), game_(game), hooks_(std::move(hooks)), root_(asPlayArea(followingTheWindow(engine).scene())),
      temp_(root_.add({.visible = false}))
{
    root_.onKey([this](const KeyEvent& event) {
        routeKey(event);
        return true;
    });
}

void GameScene::routeKey(const KeyEvent& event)
{
    // A pressed key ends at the screen; a released one goes on to the hook when the screen does
    // not consume it or there is none.
    if (!sendKey(current_, event) && !event.pressed)
        hooks_.onKeyReleased(event.key);
}

void GameScene::update()
{
    if (is_pause())
        return;
    ++frame_;
    if (current_)
        current_->update();
    if (load_panel_ && load_panel_->visible())
        load_panel_->update();
    hooks_.onUpdate(frame_);

    // Runs after the screen's update and the hook, so what they load in this frame is in use
    // before the purge looks for unused resources.
    if (purge_frame_ && frame_ >= *purge_frame_) {
        purge_frame_.reset();
        engine_.resources().purgeUnused();
        trimHeap();
        engine_.log().cclog("%s", engine_.resources().report());
    }
}

// Called while the counter stands at 100, this sets the purge for the update that counts 102. A
// further call before then sets it anew from the current frame.
void GameScene::game_clean()
{
    engine_.audio().stopMusic();
    engine_.audio().stopAllEffects();
    // The old screen holds its pictures until this step has ended. The next one has claimed in its prevload what it
    // shows from its first frame, so the rest goes while the loading screen is up, before the next one's sheets come.
    purge_frame_ = frame_ + 2;
}

void GameScene::jump(std::string name, LayerPara para)
{
    waitAction(
        [this, name = std::move(name), para = std::move(para)] {
            // The class is looked up when the delay has passed, and a null result leaves the
            // current screen as it is.
            if (auto screen = classes_.inherit(name, *this)) {
                screen->prevload(para);
                jumpLayer(std::move(screen), para);
            }
        },
        jump_delay);
}

void GameScene::jumpLayer(std::unique_ptr<GameLayer> screen, LayerPara para)
{
    // Must be read before `current_` is emptied below, or the new screen would get no previous
    // name.
    para.prevLayerName = getCurrentLayerName();
    const bool loading = para.load_panel && showLoadPanel();
    if (auto* old = std::exchange(current_, nullptr)) {
        // Dialogs of the main scene that go with it go in this step too, so that the sheets they hold are let go with
        // the screen's own.
        for (const auto& dialog : dialogs_)
            if (dialog && dialog->parentLayer() == old && dialog->leavesWithScreen())
                dialog->destroy();
        old->hide();
        old->destroy(true);
    }
    pending_ = {std::move(screen), std::move(para)};
    if (loading)
        waitAction([this] { finishJump(); }, loading_time);
    else
        finishJump();
}

void GameScene::finishJump()
{
    // Two switches within the loading time leave two timers but one pending screen, the later one.
    // The timer that fires first finishes it, and the other returns here.
    if (!pending_)
        return;
    auto [screen, para] = *std::exchange(pending_, std::nullopt);
    // Set before `create`, so that the new screen can already open dialogs over itself while it
    // builds its content.
    current_ = screen.get();
    if (screen->create(para)) {
        root_.add(std::move(screen), {.z = para.zorder.value_or(0)}).show();
    } else {
        engine_.log().error("layer create error: %s", screen->className());
        current_ = nullptr;
        // The fallback is not retried when it refuses itself, which would repeat the jump forever;
        // no screen is current then.
        if (screen->className() != hooks_.fallback_screen)
            jump(hooks_.fallback_screen, {.load_panel = false});
    }
    hideLoadPanel();
}

GameLayer* GameScene::add(std::string_view name, LayerPara para)
{
    return addLayer(classes_.inherit(name, *this), std::move(para));
}

// Shared by screen dialogs, dialogs above and pause dialogs. The dialog is recorded before its
// `create` runs, so `findDialog` can find it from there; if it refuses, its owner drops it and the
// weak handle turns empty. Empty handles are cleared here, at each opening, so other readers of
// the list must skip them.
bool GameScene::createOverScreen(GameLayer& dialog, LayerPara& para)
{
    para.prevLayer = current_;
    para.prevLayerName = getCurrentLayerName();
    dialog.parent_layer_ = current_;
    std::erase_if(dialogs_, [](const auto& held) { return !held; });
    dialogs_.emplace_back(dialog);
    return dialog.create(para);
}

GameLayer* GameScene::addLayer(std::unique_ptr<GameLayer> dialog, LayerPara para)
{
    if (!current_)
        return nullptr;
    return place(std::move(dialog), std::move(para), true);
}

GameLayer* GameScene::addAbove(std::string_view name, LayerPara para)
{
    return place(classes_.inherit(name, *this), std::move(para), false);
}

GameLayer* GameScene::place(std::unique_ptr<GameLayer> dialog, LayerPara para, bool into_screen)
{
    if (!dialog)
        return nullptr;
    if (!createOverScreen(*dialog, para)) {
        engine_.log().cclog("layer create error: %s", dialog->className());
        return nullptr;
    }
    // `para` is read only after `create`, which may have changed where the dialog goes. Without a
    // `zorder` it gets 1 on the main scene and 10 inside the screen.
    auto& added = para.indie_add || !into_screen
                      ? addToScene(std::move(dialog), para.zorder.value_or(depth::indie_dialog))
                      : current_->add(std::move(dialog), {.z = para.zorder.value_or(depth::dialog)});
    added.show();
    return &added;
}

bool GameScene::pause(std::string_view name, LayerPara para)
{
    auto dialog = classes_.inherit(name, *this);
    if (!dialog || is_pause())
        return false;
    if (!createOverScreen(*dialog, para)) {
        engine_.log().error("pause layer create error: %s", name);
        return false;
    }
    // Touches are cancelled while the main scene is still on top, so none stays half done beneath
    // the pause.
    engine_.input().touchCancel();
    pause_scene_ = &asPlayArea(engine_.pushScene());
    pause_scene_->onKey([this](const KeyEvent& event) {
        sendKey(pause_layer_.get(), event);
        return true;
    });
    pause_layer_ = pause_scene_->add(std::move(dialog));
    pause_layer_->show();
    return true;
}

bool GameScene::restart()
{
    if (!is_pause())
        return false;
    // The dialog is hidden and destroyed first, and the pointer is cleared before its scene is
    // popped. `is_pause` stays true until this action has run.
    pause_scene_->run(call([this] {
        if (auto* dialog = pause_layer_.get()) {
            dialog->hide();
            dialog->destroy();
        }
        pause_scene_ = nullptr;
        engine_.popScene();
    }));
    return true;
}

std::optional<std::string> GameScene::getCurrentLayerName() const
{
    return current_ ? std::optional(current_->className()) : std::nullopt;
}

std::vector<GameLayer*> GameScene::dialogs() const
{
    std::vector<GameLayer*> alive;
    for (const auto& dialog : dialogs_)
        if (dialog)
            alive.push_back(dialog.get());
    return alive;
}

GameLayer* GameScene::findDialog(std::string_view name) const
{
    // Searches from the back, where the newest dialogs are.
    const auto found = std::find_if(dialogs_.rbegin(), dialogs_.rend(),
                                    [&](const auto& dialog) { return dialog && dialog->className() == name; });
    return found == dialogs_.rend() ? nullptr : found->get();
}

void GameScene::setLoadPanel(std::string_view name)
{
    // Emptied first, so a panel that fails to build leaves none, and switches then skip the
    // loading time.
    if (auto* old = std::exchange(load_panel_, nullptr))
        old->removeFromParent();
    auto panel = classes_.inherit(name, *this);
    if (LayerPara none; panel && panel->create(none))
        load_panel_ = &root_.add(std::move(panel), {.z = depth::cover, .visible = false});
    else
        engine_.log().error("load panel create error");
}

bool GameScene::showLoadPanel()
{
    if (load_panel_)
        load_panel_->show();
    return load_panel_ != nullptr;
}

void GameScene::hideLoadPanel()
{
    if (load_panel_)
        load_panel_->hide();
}

Node& GameScene::addTouchBlocker(int z)
{
    auto& blocker = root_.add({.z = z, .size = winSize});
    blocker.onTouch({.began = [](Touch&) { return true; }});
    blocker.onWheel([](const Wheel&) { return true; });
    return blocker;
}

void GameScene::openWaitPanel(std::string_view image)
{
    // Keeps at most one wait panel, since the handle can follow only one.
    closeWaitPanel();
    wait_panel_ = addTouchBlocker(depth::cover);
    wait_panel_->setName("waitPanel");
    if (!image.empty())
        wait_panel_->add<Sprite>({.at = winSize.centre()}, image).run(forever(rotateBy(1, -360)));
}

void GameScene::closeWaitPanel()
{
    if (wait_panel_)
        wait_panel_->removeFromParent();
}

void GameScene::touch_stop(double seconds)
{
    // Each call adds its own blocker, so overlapping calls do not shorten each other and the
    // longest decides.
    addTouchBlocker(depth::touch_blocker).run(sequence(delay(seconds), removeSelf()));
}

ActionHandle GameScene::waitAction(Callback callback, double seconds)
{
    return root_.after(seconds, std::move(callback));
}

void GameScene::addToTemp(std::unique_ptr<Node> node, double seconds, std::function<void(Node&)> callback)
{
    // With a callback the node is not removed here; it stays under the hidden parent unless the
    // callback moves or removes it.
    temp_.add(std::move(node)).run(sequence(delay(seconds), callback ? callOnNode(std::move(callback)) : removeSelf()));
}

} // namespace zizovu
