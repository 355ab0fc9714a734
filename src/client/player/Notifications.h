#pragma once

#include "core/Clock.h"

#include <string>
#include <string_view>

namespace zizovu {

class Player;

/// The reminders that the phone shows while the game is not in front. The phone side asks for each when it sees fit.
class Notifications {
public:
    explicit Notifications(Player& player) : player_(player) {}

    /// The phone side's way in: runs the function below of that name. Any other name schedules nothing, and neither
    /// does any before the record is loaded.
    void call(std::string_view name);

    void PushPowerIsFull();
    void PushTipsToLogin2();
    void PushTipsToLogin5();
    void PushXEggs();
    void PushXXEggs();
    void PushXXXEggs();

private:
    void pushEgg(std::string_view name, int egg_type, int id, const std::string& text);
    void schedule(int id, const std::string& tag, const std::string& text, Time delay);

    Player& player_;
};

} // namespace zizovu
