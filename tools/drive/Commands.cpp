/*
 * Turns one line of JSON into a call on the harness and the outcome into one line of JSON. The
 * verb under "do" picks either a report, whose contents become the answer, or an action, which
 * answers with nothing but its success. Errors anywhere on the way are thrown and become an answer
 * in answerCommand.
 */
#include "tools/drive/Commands.h"

#include "tools/drive/Reports.h"

#include <nlohmann/json.hpp>

namespace zizovu {
namespace {

Vec2 pointOf(const Json& pair)
{
    return {pair.at(0).get<double>(), pair.at(1).get<double>()};
}

// The first key found decides: a node wins over a cell, and a cell over a point. With "col" but no
// "row", at() throws and nothing is tapped.
void tap(Harness& harness, const Json& command)
{
    if (command.contains("node"))
        harness.tap(command.at("node").get<std::string>());
    else if (command.contains("col"))
        harness.tapCell({command.at("col").get<int>(), command.at("row").get<int>()});
    else
        harness.tap(Vec2{command.at("x").get<double>(), command.at("y").get<double>()});
}

Key keyNamed(const std::string& name)
{
    // Unknown names are refused here, so the choice below can take whatever is not "back" for
    // "enter".
    if (name != "back" && name != "enter")
        throw std::runtime_error("no key is named " + name);
    return name == "back" ? Key::back : Key::enter;
}

Json carryOut(Harness& harness, const Json& command)
{
    const auto verb = command.at("do").get<std::string>();
    if (verb == "tree")
        return treeReport(harness);
    if (verb == "events")
        return eventsReport(harness);
    if (verb == "state")
        return stateReport(harness);
    if (verb == "shot")
        return {{"draw_calls", harness.shot(command.at("file").get<std::string>())}};

    // A bare {"do": "frames"} runs one frame, undrawn, after waiting for the requests in flight.
    if (verb == "frames")
        harness.frames(command.value("n", 1), command.value("draw", false), command.value("wait", true));
    else if (verb == "tap")
        tap(harness, command);
    else if (verb == "drag")
        harness.drag(pointOf(command.at("from")), pointOf(command.at("to")));
    else if (verb == "key")
        harness.key(keyNamed(command.at("key")));
    else if (verb == "type")
        harness.type(command.at("text"));
    else if (verb == "open")
        harness.open(command.at("name"), json::integer(command, "level_id"));
    else if (verb == "clock")
        harness.clock().advance(command.at("add").get<Time>());
    else if (verb == "size")
        harness.resize({command.at("width").get<float>(), command.at("height").get<float>()});
    else if (verb == "drop")
        harness.app().phone().onFileDropped(command.at("file").get<std::string>());
    else
        throw std::runtime_error("unknown command " + verb);
    // An empty object, to which answerCommand adds its mark: a successful tap answers {"ok":
    // true}.
    return Json::object();
}

} // namespace

std::string answerCommand(Harness& harness, std::string_view line)
{
    // Parsing is inside the try as well, so a malformed line gets an answer with "ok" false and
    // the next line can still be carried out. What a command did before it threw is not undone.
    try {
        auto answer = carryOut(harness, Json::parse(line));
        answer["ok"] = true;
        return json::dump(answer);
    } catch (const std::exception& error) {
        return json::dump({{"ok", false}, {"error", error.what()}});
    }
}

} // namespace zizovu
