#pragma once

#include "base/LayerPara.h"
#include "base/PlayArea.h"
#include "engine/Node.h"

namespace zizovu {

class Game;
class GameScene;
class Texture;

/// The base of every screen and dialog: a node of the play area's size that `GameScene` builds by name.
class GameLayer : public Node {
public:
    explicit GameLayer(GameScene& scene);

    Game& game() const;
    GameScene& scene() const { return scene_; }
    /// The name that the layer was built by.
    const std::string& className() const { return name(); }
    /// The screen that a dialog opened over; null for a screen, and once that screen has gone.
    GameLayer* parentLayer() const { return parent_layer_.get(); }

    /// Runs on a switch to this screen, while the old screen is still there, with what `create` will be given.
    virtual void prevload(const LayerPara& /*para*/) {}
    /// A dialog added to the main scene outlives the screen that it was opened over, unless this says otherwise.
    virtual bool leavesWithScreen() const { return false; }
    /// Builds the content; false refuses, and the layer is dropped.
    virtual bool create(LayerPara& para);
    virtual void show() { setVisible(true); }
    virtual void hide() { setVisible(false); }
    /// Removes the layer, and with `clean` silences and purges what it used. False the second time.
    bool destroy(bool clean = false);
    bool is_destroy() const { return destroyed_; }

    /// Switches `onUpdate` on; it starts off.
    void setUpdateEnabled(bool on) { update_enabled_ = on; }
    bool getUpdateEnabled() const { return update_enabled_; }
    /// Runs `onUpdate` when it is switched on.
    void update();

    /// True consumes the key.
    virtual bool onKeyPressed(Key /*key*/) { return false; }
    virtual bool onKeyReleased(Key /*key*/) { return false; }

    // What a dialog tells the screen that it opened over, when its options ask for it.
    virtual void onDialogOpen(GameLayer& /*dialog*/) {}
    virtual void onDialogClose(GameLayer& /*dialog*/) {}
    virtual void pauseSet() {}
    virtual void pauseUnset() {}

    /// Sends every touch that nothing above takes to the `onCellTouch` hooks, and none to what lies beneath.
    void setTouchListener();
    /// Makes the layer's own rectangle report touches as a button does.
    void addTouchEventListener(std::function<void(TouchPhase)> handler);
    bool removeTouchListener();

    /// Holds every action that is running anywhere, until `restart`. False when that changes nothing.
    bool pause();
    bool restart();
    bool is_pause() const { return paused_nodes_.has_value(); }

protected:
    /// Has these sheets ("cells.plist") decoded from now on, and holds them for as long as the layer lives, so that
    /// they are ready when they are first drawn.
    void preloadSheets(const std::vector<std::string>& sheets);
    /// As `preloadSheets`, for the sheet that holds each of these pictures ("pet_001.png").
    void preloadSheetsOf(const std::vector<std::string>& pictures);

    virtual void onCreate() {}
    /// `count` is the number of this layer's updates, from 1.
    virtual void onUpdate(double /*dt*/, int /*count*/) {}
    /// Does not run for a dialog that goes with its screen.
    virtual void onDestroy() {}
    /// The step of `destroy` that a base of many classes extends; the rest override `onDestroy`.
    virtual void leave() { onDestroy(); }

    /// True claims the touch.
    virtual bool onCellTouchBegin(const Touch& /*touch*/) { return true; }
    virtual void onCellTouchMoved(const Touch& /*touch*/) {}
    virtual void onCellTouchEnded(const Touch& /*touch*/) {}
    virtual void onCellTouchCancelled(const Touch& /*touch*/) {}

private:
    friend class GameScene;

    void listen(TouchListener listener);

    GameScene& scene_;
    Weak<GameLayer> parent_layer_;
    bool destroyed_ = false;
    bool update_enabled_ = false;
    bool listening_ = false;
    int update_count_ = 0;
    std::optional<std::vector<Weak<Node>>> paused_nodes_;
    std::vector<std::shared_ptr<Texture>> preloaded_;
};

} // namespace zizovu
