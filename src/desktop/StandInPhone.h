#pragma once

#include "core/Files.h"
#include "core/Json.h"
#include "core/Log.h"
#include "host/PhoneBridge.h"

namespace zizovu {

class Game;

/// Plays the phone side on a desktop, so that the phone's paths run here: a billing dialog that charges nothing, a
/// picture picker that takes a file dropped on the window, and the log for everything else.
class StandInPhone final : public PhoneBridge {
public:
    explicit StandInPhone(const Log& log);

    /// The game that the phone's dialogs show over. It comes before any call.
    void attach(Game& game) { game_ = &game; }

    BridgeAnswer call(const BridgeCall& call) override;
    bool selectImageEnable() const override { return true; }

    /// Answers the picker, when it is open.
    void onFileDropped(const Path& file);
    /// Asks the game for the reminders that a phone would show while it is not in front.
    void onLeftForeground();

    /// Told every call, with its arguments; a function shows as null.
    std::function<void(const std::string& method, const Json& args)> on_call;

private:
    bool openPayDialog(const std::string& pay_code, const BridgeCallback& callback);
    std::string payResult(const std::string& pay_code, bool paid);

    const Log& log_;
    Game* game_ = nullptr;
    BridgeCallback picker_;
    /// Tells this run's orders from those of every other run, which count from 1 as well.
    std::string run_;
    int orders_ = 0;
};

} // namespace zizovu
