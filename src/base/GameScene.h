#pragma once

#include "base/ScreenRegistry.h"

namespace zizovu {

/// Depths on the main scene.
namespace depth {
constexpr int indie_dialog = 1;
constexpr int dialog = 10; ///< Inside a screen.
constexpr int cover = 99;  ///< The wait panel and the loading screen.
constexpr int toast = 100;
constexpr int touch_blocker = 255;
} // namespace depth

/// What the screen manager leaves to the game as a whole.
struct SceneHooks {
    /// Runs on every frame of the main scene, after the screens' own updates.
    std::function<void(int frame)> onUpdate;
    /// Gets the released keys that the current screen does not consume.
    std::function<bool(Key)> onKeyReleased;
    /// Where the player lands when a screen refuses to be created.
    std::string fallback_screen;
};

/// The screen manager. It owns the main scene and switches screens, opens dialogs and drives the per-frame hooks.
class GameScene {
public:
    /// `game` is only handed on to the layers.
    GameScene(Engine& engine, Game& game, SceneHooks hooks);
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    Engine& engine() const { return engine_; }
    Game& game() const { return game_; }
    ScreenRegistry& classes() { return classes_; }
    /// The root of the main scene. Its coordinates are those of the play area.
    Node& root() const { return root_; }

    /// The frame hooks; they stand still under a pause screen.
    void update();

    /// Replaces the current screen after 0.1 s, and a second of the loading screen once there is one.
    void jump(std::string name, LayerPara para = {});
    void jumpLayer(std::unique_ptr<GameLayer> screen, LayerPara para);
    /// Opens a dialog over the current screen at once. Null when there is no screen or the dialog refuses.
    GameLayer* add(std::string_view name, LayerPara para = {});
    GameLayer* addLayer(std::unique_ptr<GameLayer> dialog, LayerPara para);
    /// Opens a dialog of the host's own on the main scene, even during a switch, when no screen is current.
    GameLayer* addAbove(std::string_view name, LayerPara para = {});

    /// Shows a dialog on a scene of its own; the main scene stands still until `restart`.
    bool pause(std::string_view name, LayerPara para = {});
    bool restart();
    bool is_pause() const { return pause_scene_ != nullptr; }

    /// Null during a switch.
    GameLayer* getCurrentLayer() const { return current_; }
    std::optional<std::string> getCurrentLayerName() const;
    /// The dialogs that exist, hidden ones and the pause screen included, in the order of their opening.
    std::vector<GameLayer*> dialogs() const;
    /// The newest dialog of that class, or null.
    GameLayer* findDialog(std::string_view name) const;

    /// From now on, switches show this loading screen.
    void setLoadPanel(std::string_view name);
    /// Blocks touches until it is closed, and spins the picture when one is given.
    void openWaitPanel(std::string_view image = {});
    void closeWaitPanel();
    /// Blocks every touch for a while.
    void touch_stop(double seconds = 0.1);

    /// Runs `callback` later, whichever screen is current then.
    ActionHandle waitAction(Callback callback, double seconds = 0.1);

    template <class T>
    T& addToScene(std::unique_ptr<T> node, int z = depth::indie_dialog)
    {
        return root_.add(std::move(node), {.z = z});
    }

    /// Keeps a node running unseen, then hands it to `callback`, or removes it.
    void addToTemp(std::unique_ptr<Node> node, double seconds = 1, std::function<void(Node&)> callback = {});

    /// Stops all sound, and lets go of the resources that the next screen turns out not to use.
    void game_clean();

private:
    struct PendingScreen {
        std::unique_ptr<GameLayer> screen;
        LayerPara para;
    };

    void finishJump();
    bool createOverScreen(GameLayer& dialog, LayerPara& para);
    GameLayer* place(std::unique_ptr<GameLayer> dialog, LayerPara para, bool into_screen);
    bool showLoadPanel();
    void hideLoadPanel();
    void routeKey(const KeyEvent& event);
    Node& addTouchBlocker(int z);

    Engine& engine_;
    Game& game_;
    SceneHooks hooks_;
    ScreenRegistry classes_;
    Node& root_;
    Node& temp_;
    GameLayer* current_ = nullptr;
    std::optional<PendingScreen> pending_;
    std::vector<Weak<GameLayer>> dialogs_;
    GameLayer* load_panel_ = nullptr;
    Node* pause_scene_ = nullptr;
    Weak<GameLayer> pause_layer_;
    Weak<Node> wait_panel_;
    int frame_ = 0;
    std::optional<int> purge_frame_;
};

} // namespace zizovu
