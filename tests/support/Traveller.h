#pragma once

#include "tests/support/LevelPlayer.h"

namespace zizovu {

/// Finds a player's way between the title, the map and the levels by real touches.
class Traveller {
public:
    explicit Traveller(TestGame& game) : game_(game) {}

    /// From a fresh start to the map, with what greets the player there still open.
    void arrive()
    {
        game_.waitUntil([&] { return game_.shows("starBtn"); }, "the start button");
        game_.press("starBtn");
        waitForMap();
    }
    void waitForMap()
    {
        game_.waitForScreen("LevelMenu");
        game_.seconds(dialog_time);
    }

    /// The dialog that a tap would meet first, but the one before a level and its ranking.
    std::string topDialog()
    {
        auto open = game_.dialogs();
        std::erase(open, "LevelPanel");
        std::erase(open, "RankingPanel");
        return open.empty() ? "" : open.back();
    }

    /// Claims or closes every dialog in turn, but the one before a level. Answers their names.
    Texts dismissDialogs()
    {
        Texts dismissed;
        for (auto name = topDialog(); !name.empty() && dismissed.size() < most_dialogs; name = topDialog()) {
            dismiss(name);
            dismissed.push_back(name);
        }
        return dismissed;
    }

    /// From the map into the level of the dialog that is open, or else of that node.
    void enterLevel(int node_number)
    {
        dismissDialogs();
        if (!game_.isOpen("LevelPanel"))
            game_.press(fmt::sprintf("%02dPanel/scene", node_number), dialog_time);
        dismissDialogs();
        game_.tap("levelPanel/actionBtn");
        game_.waitForScreen("MainGame");
    }

    /// Plays until the level is won, waiting for power when it runs out, and stops at the won dialog.
    void winLevel(int node_number)
    {
        for (int tries = 1; tries <= most_tries; ++tries) {
            if (game_.game().record.user_power_get().points == 0)
                game_.clock().advance(power_period);
            enterLevel(node_number);
            LevelPlayer player(game_, tries);
            player.waitForPlay();
            if (player.playOut()) {
                game_.waitForDialog("WinPanel");
                return game_.seconds(3);
            }
            game_.waitForDialog("RemedyPanel");
            game_.tap("closeBtn");
            game_.waitForDialog("LosePanel");
            leaveBy("replayBtn");
        }
        throw std::runtime_error(fmt::format("level {} was not won", node_number));
    }

    /// From a level's last dialog back to the map.
    void leaveBy(std::string_view button)
    {
        game_.tap(button);
        waitForMap();
    }

private:
    static constexpr double dialog_time = 2;
    static constexpr std::size_t most_dialogs = 10;
    static constexpr int most_tries = 30;

    void dismiss(const std::string& name)
    {
        if (name == "LoginAwardPanel")
            game_.press("getBtn", pet_reveal_seconds);
        else if (name == "GuidePanel" && game_.shows("GuidePanel/hand"))
            game_.tap("dandanButton");
        else if (name == "GuidePanel")
            game_.tap("GuidePanel/msgLabel");
        else
            game_.tap(name + "/closeBtn");
        game_.seconds(dialog_time + 0.5);
    }

    TestGame& game_;
};

} // namespace zizovu
