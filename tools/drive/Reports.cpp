/*
 * Describes the game as JSON: the nodes in the scene, the events since the last question, and the
 * state of the screen, the account and the level. The tree and the state are only read, but asking
 * for events uses them up. Values that do not exist at the moment are written as null, so the keys
 * of a report stay the same.
 */
#include "tools/drive/Reports.h"

#include "client/play/MainGame.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace zizovu {
namespace {

// Builds the path from the root down by recursion and leaves out unnamed nodes: "shop", an unnamed
// node and "ok" give shop/ok. Harness::tryNode accepts such a path, since it allows any depth
// between steps, but several nodes may share one.
std::string pathOf(const Node& node)
{
    const auto above = node.parent() ? pathOf(*node.parent()) : "";
    return above.empty() || node.name().empty() ? above + node.name() : above + "/" + node.name();
}

template <class Value>
Json orNull(const std::optional<Value>& value)
{
    return value ? Json(*value) : Json();
}

/// A whole number is written without a fraction.
Json plainNumber(double number)
{
    // 120.0 is written as 120, and 2.5 stays 2.5.
    return number == std::floor(number) ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

Json levelReport(const MainGame& screen)
{
    const auto& run = screen.levelRun();
    auto cells = Json::array();
    for (const auto& cell : run.board().cells()) {
        // The type is written as the number behind its enumerator, so reordering the enumerators
        // changes what readers of the report see.
        cells.push_back({{"col", cell.position.col},
                         {"row", cell.position.row},
                         {"type", static_cast<int>(cell.type)},
                         {"color", cell.color},
                         {"count", cell.count()}});
    }
    auto slots = Json::array();
    for (const auto& frame : run.board().frames())
        slots.push_back({{"col", frame.position.col}, {"row", frame.position.row}, {"fence", frame.fence}});
    return {{"level_id", screen.level_id()},
            {"running", run.game_running()},
            {"touch_enable", run.touch_enable()},
            {"guide_step", screen.guide_step()},
            {"score", plainNumber(run.getScore())},
            {"power", plainNumber(run.getPower())},
            {"moves_left", run.budget().movesLeft()},
            {"birds", run.shared_data().birds()},
            {"fences", run.shared_data().fences()},
            {"cells", cells},
            {"slots", slots}};
}

} // namespace

Json treeReport(Harness& harness)
{
    auto nodes = Json::array();
    harness.game().engine.scene().walk([&](const Node& node) {
        // A node that has no name and shows neither text nor picture gets no entry.
        if (node.name().empty() && node.shownText().empty() && node.shownPicture().empty())
            return;
        // In the play area's coordinates, which a tap by x and y also takes; x and y are the box's
        // origin, so its centre lies half the width and height further.
        const auto box = harness.box(node);
        nodes.push_back({{"path", pathOf(node)},
                         {"text", node.shownText()},
                         {"picture", node.shownPicture()},
                         {"x", box.origin.x},
                         {"y", box.origin.y},
                         {"width", box.size.width},
                         {"height", box.size.height}});
    });
    return {{"nodes", nodes}};
}

Json eventsReport(Harness& harness)
{
    // This empties the harness's record: a second question straight after gets only what has
    // happened since.
    const auto events = harness.takeEvents();
    auto bridge = Json::array();
    // The arguments were kept as JSON text; parsing them makes them nested values in the answer
    // instead of one quoted string.
    for (const auto& call : events.bridge)
        bridge.push_back({{"method", call.method}, {"args", json::parse(call.args)}});
    return {{"toasts", events.toasts}, {"sounds", events.sounds},   {"requests", events.requests},
            {"bridge", bridge},        {"missing", events.missing}, {"errors", events.errors}};
}

Json stateReport(Harness& harness)
{
    auto& game = harness.game();
    // During a switch this is null, where Harness::screen would give an empty string. The record
    // is null until it is loaded, and the level is null outside one.
    return {{"screen", orNull(game.scene.getCurrentLayerName())},
            {"dialogs", harness.dialogs()},
            {"user_id", orNull(game.account.get_user_id())},
            {"record", game.record.isLoaded() ? game.record.toJson() : Json()},
            {"level", harness.level() ? levelReport(*harness.level()) : Json()}};
}

} // namespace zizovu
