#include "bench/Bench.h"
#include "engine/Window.h"
#include "engine/widgets/ListView.h"
#include "tests/support/RawServer.h"
#include "tests/support/TestGame.h"

#include <nlohmann/json.hpp>

namespace zizovu::bench {
namespace {

constexpr int long_ranking_rows = 50'000;
constexpr int long_list_frames_at_rest = 120;
constexpr int long_list_frames_scrolling = 300;

std::string rankingReply()
{
    auto rows = Json::array();
    for (int user_id = 2; user_id <= long_ranking_rows + 1; ++user_id)
        rows.push_back({{"user_id", user_id}, {"user_name", fmt::format("玩家{}", user_id)}, {"score", user_id}});
    return RawServer::reply(Json{{"result", 1}, {"user_id", 1}, {"ranking_datas", rows}}.dump());
}

/// One step and its drawing, with the network's wait left out: the reply is in before the clock starts.
double drawnFrame(TestGame& game)
{
    game.game().http.waitForAll();
    return timeOf([&] { game.frames(1, true, false); });
}

void reportFrames(std::string_view what, std::vector<double> times)
{
    report(fmt::format("{}, median", what), median(times), "ms");
    report(fmt::format("{}, worst", what), std::ranges::max(times), "ms");
}

/// A world ranking of 50,000 players, from a reply that is waiting when the request leaves.
void measureLongRanking()
{
    const RawServer server(rankingReply());
    TestGame game({.server = server.address()});
    game.startBlank();
    game.window();
    game.open("RankingPanel", 1);
    auto& list = dynamic_cast<ListView&>(game.node("showList"));

    double taking = 0;
    while (list.rowCount() <= long_ranking_rows)
        taking = drawnFrame(game);
    report("the drawn frame that takes the reply and shows its rows", taking, "ms");

    std::vector<double> times(long_list_frames_at_rest);
    std::ranges::generate(times, [&] { return drawnFrame(game); });
    reportFrames("a drawn frame after it", times);

    times.clear();
    for (int frame = 1; frame <= long_list_frames_scrolling; ++frame) {
        list.scrollToPercent(100.0 * frame / long_list_frames_scrolling);
        times.push_back(drawnFrame(game));
    }
    reportFrames("a drawn frame while the list jumps from its start to its end", times);

    // It goes with the screen or dialog that it stands beside.
    constexpr int frames_after = 10;
    for (auto* dialog : game.game().scene.dialogs())
        dialog->removeFromParent();
    times.clear();
    for (int frame = 1; frame <= frames_after; ++frame)
        times.push_back(drawnFrame(game));
    report("the worst drawn frame as it is freed", std::ranges::max(times), "ms");
}

/// The same ranking as a player meets it: each frame polls and draws, while the reply arrives and is read beside them.
void measureLongRankingArriving()
{
    const RawServer server(rankingReply());
    TestGame game({.server = server.address()});
    game.startBlank();
    game.window();
    game.frames(10, true, false);
    game.open("RankingPanel", 1);
    auto& list = dynamic_cast<ListView&>(game.node("showList"));
    // The dialog's first frame costs what it does whatever the length of its list.
    report("the dialog's first drawn frame", timeOf([&] { game.frames(1, true, false); }), "ms");

    constexpr int most_frames = 1'200;
    std::vector<double> times;
    while (list.rowCount() <= long_ranking_rows && std::ssize(times) < most_frames)
        times.push_back(timeOf([&] { game.frames(1, true, false); }));
    report("the worst drawn frame after it, as the request leaves and the reply comes, is read and shown",
           std::ranges::max(times), "ms");
}

const Group long_list("long-list", [] {
    measureLongRanking();
    measureLongRankingArriving();
});

} // namespace
} // namespace zizovu::bench
