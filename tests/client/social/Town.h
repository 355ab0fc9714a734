#pragma once

#include "client/common/Navigation.h"
#include "engine/widgets/ListView.h"
#include "server/Operator.h"
#include "server/Server.h"
#include "tests/support/ListRows.h"
#include "tests/support/TestGame.h"

namespace zizovu {

/// One real server that several games share. Their players are numbered from 1 as they log in.
class Town : public testing::Test {
protected:
    AppOptions resident(std::string device) const { return {.server = address_, .device = std::move(device)}; }
    server::Operator keeper() const { return {data_.path(), clock_}; }
    void stopServer() { server_.reset(); }

    /// Lets the next heartbeat go and be answered.
    static void heartbeat(TestGame& game)
    {
        game.clock().advance(16);
        game.seconds(0.2);
    }

    /// The map, without the dialogs that greet a player and with no ranking fetched.
    static void startOnMap(TestGame& game)
    {
        game.startBlank();
        gobackToMenu(game.game(), 1);
        game.waitUntil([&] { return game.isOpen("LevelPanel"); });
        game.game().scene.findDialog("RankingPanel")->destroy();
        game.seconds(1);
        game.press("levelPanel/closeBtn");
    }

    static void write(TestGame& game, const std::string& text)
    {
        game.tap("input");
        game.type(text);
    }

    /// What each row of the list shows in these labels, or pictures, with blanks between.
    static Texts rowsOf(TestGame& game, std::string_view list, const Texts& parts)
    {
        Texts rows;
        visitRows(dynamic_cast<ListView&>(game.node(list)), [&](const Node& row) {
            Texts shown;
            for (const auto& name : parts)
                if (const auto* part = row.tryFind(name); part && part->visible())
                    shown.emplace_back(part->shownText().empty() ? part->shownPicture() : part->shownText());
            rows.push_back(fmt::format("{}", fmt::join(shown, " ")));
        });
        return rows;
    }

    static auto sent(TestGame& game, const std::string& act) { return std::ranges::count(game.seen().requests, act); }

private:
    TempFolder data_;
    Log log_;
    ManualClock clock_{testNoon()};
    std::optional<server::Server> server_{std::in_place, server::Options{.data = data_.path()}, clock_, log_};
    std::string address_ = server_->address();
};

} // namespace zizovu
