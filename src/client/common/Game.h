#pragma once

#include "base/GameScene.h"
#include "client/common/Audio.h"
#include "client/common/RunState.h"
#include "client/player/Player.h"
#include "engine/Engine.h"

namespace zizovu {

/// The one owner of a running game, and all that a screen can reach.
class Game final : public Player, public RunState {
public:
    /// `frame` is the window's size in pixels.
    Game(const Environment& environment, Size frame);

    /// One sixtieth of a second: replies, then actions, then the frame hooks. Input is handed to the engine before.
    void step();

    Engine engine;
    Audio audio;
    GameScene scene;

    /// Set by the host: asks the player whether to leave.
    Callback exitDialog;
    /// Told the text of every toast.
    std::function<void(const std::string&)> on_toast;

private:
    bool onKeyReleased(Key key);

    void showNotice(const Notice& notice) override;
    void showPetReveal(int pet_type) override;
    void showPayWarning() override;
};

} // namespace zizovu
