#include "tools/drive/Reports.h"

#include <nlohmann/json.hpp>

namespace zizovu {
namespace {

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

} // namespace

Json treeReport(Harness& harness)
{
    auto nodes = Json::array();
    harness.game().engine.scene().walk([&](const Node& node) {
        if (node.name().empty() && node.shownText().empty() && node.shownPicture().empty())
            return;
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
    const auto events = harness.takeEvents();
    auto bridge = Json::array();
    for (const auto& call : events.bridge)
        bridge.push_back({{"method", call.method}, {"args", json::parse(call.args)}});
    return {{"toasts", events.toasts}, {"sounds", events.sounds},   {"requests", events.requests},
            {"bridge", bridge},        {"missing", events.missing}, {"errors", events.errors}};
}

Json stateReport(Harness& harness)
{
    auto& game = harness.game();
    return {{"screen", orNull(game.scene.getCurrentLayerName())},
            {"dialogs", harness.dialogs()},
            {"user_id", orNull(game.account.get_user_id())},
            {"record", game.record.isLoaded() ? game.record.toJson() : Json()},
            {"level", nullptr}};
}

} // namespace zizovu
