/*
 * Drives the game as a player would: touches, keys and text go into the engine's input, and frames
 * are stepped only when a call asks for them. Points are given in the play area and converted to
 * the engine's coordinates on the way in, while boxes are converted back on the way out. Callbacks
 * and the log fill one record of events, which takeEvents hands over and empties. The window is
 * made only when something is drawn.
 */
#include "tools/drive/Harness.h"

#include "client/Start.h"
#include "client/play/MainGame.h"
#include "core/Text.h"
#include "engine/Window.h"
#include "engine/widgets/ScrollView.h"
#include "host/CurlHttp.h"

namespace zizovu {
namespace {

// Tells whether the node bears the last name of the path and its ancestors bear the others in
// order, with any number of nodes between. For shop/ok, a node "ok" inside "row" inside "shop"
// matches: "row" leaves the step where it is, and "shop" completes it.
bool matches(const Node& node, std::span<const std::string> steps)
{
    if (node.name() != steps.back())
        return false;
    auto step = steps.rbegin() + 1;
    for (const auto* above = node.parent(); above && step != steps.rend(); above = above->parent())
        step += above->name() == *step;
    return step == steps.rend();
}

} // namespace

// The app takes references to the log, the clock and the HTTP client, so these must be declared
// before it. The mutex and the events come before the log in turn, because lines may arrive while
// the app is still being made.
Harness::Harness(const HarnessOptions& options)
    : echo_log_(options.echo_log), log_([this](Log::Kind kind, std::string_view line) { onLogLine(kind, line); }),
      clock_(options.time), http_(options.http ? options.http : std::make_shared<CurlHttp>()),
      app_(options.app, clock_, log_, *http_)
{
    game().on_toast = [this](const std::string& text) { events_.toasts.push_back(text); };
    game().link.on_request = [this](const std::string& act) { events_.requests.push_back(act); };
    game().engine.audio().onPlay([this](std::string_view file) { events_.sounds.push_back(Path(file).stem()); });
    app_.phone().on_call = [this](const std::string& method, const Json& args) {
        events_.bridge.push_back({method, json::dump(args)});
    };
}

// Defined here, where Window is a complete type; the header only declares it, and the unique_ptr
// must be able to delete it.
Harness::~Harness() = default;

void Harness::onLogLine(Log::Kind kind, std::string_view line)
{
    // The lock keeps a line logged on another thread from meeting takeEvents halfway.
    const std::scoped_lock lock(log_mutex_);
    if (kind == Log::Kind::missing)
        events_.missing.emplace_back(line);
    else if (kind == Log::Kind::error)
        events_.errors.emplace_back(line);
    if (echo_log_)
        Log::toStandardError(kind, line);
}

Events Harness::takeEvents()
{
    const std::scoped_lock lock(log_mutex_);
    // Leaves an empty record behind, so each event is handed over once.
    return std::exchange(events_, {});
}

void Harness::frames(int count, bool draw, bool wait)
{
    for (int frame = 0; frame < count; ++frame) {
        if (wait) {
            game().http.waitForAll();
            // So that an update installs on the same frame in every run.
            game().files.flush();
        }
        // The count runs on between calls, so two calls of half a second's frames move the clock
        // by one second, just as a single long call does.
        if (++frames_ % steps_per_second == 0)
            clock_.advance(1);
        step();
        if (draw) {
            window().draw();
            window().finish();
        }
    }
}

void Harness::tap(Vec2 at)
{
    auto& engine = game().engine;
    engine.input().touchDown(get_offset_point(engine, at));
    // The touch is held for one whole frame. None follows the release, so whatever needs a step to
    // show appears with the next frames.
    frames(1);
    engine.input().touchUp(get_offset_point(engine, at));
}

void Harness::tap(Node& node)
{
    // Scrolling moves the node, so its box is measured only afterwards.
    ScrollView::bringIntoView(node);
    tap(box(node).centre());
}

void Harness::tapCell(rules::Position at)
{
    if (!level())
        throw std::runtime_error("no level is on screen");
    const auto& board = level()->levelRun().board();
    // Without this check a position off the board would become a touch on whatever lies beside it.
    if (!board.contains(at))
        throw std::runtime_error(fmt::format("the board has no column {}, row {}", at.col, at.row));
    tap(board.get_point_absolute(at));
}

MainGame* Harness::level()
{
    // Gives null for another kind of screen as well as for no screen at all.
    return dynamic_cast<MainGame*>(game().scene.getCurrentLayer());
}

void Harness::drag(Vec2 from, Vec2 to)
{
    constexpr int moves = 10;
    auto& engine = game().engine;
    engine.input().touchDown(get_offset_point(engine, from));
    // The finger moves in ten equal parts with a frame after each: from x = 0 to x = 100, move 3
    // is at 30 and move 10 is exactly at the end.
    for (int move = 1; move <= moves; ++move) {
        engine.input().touchMove(get_offset_point(engine, from + (to - from) * move / moves));
        frames(1);
    }
    engine.input().touchUp(get_offset_point(engine, to));
}

void Harness::key(Key key)
{
    for (const bool pressed : {true, false})
        game().engine.input().key({key, pressed});
}

void Harness::type(std::string text)
{
    if (!game().engine.input().text({TextEvent::Kind::replace, std::move(text)}))
        throw std::runtime_error("no input has the focus");
}

void Harness::open(const std::string& name, std::optional<int> level_id)
{
    if (!openByName(game(), name, level_id))
        throw std::runtime_error("no screen or dialog is named " + name);
}

Node* Harness::tryNode(std::string_view path)
{
    const auto steps = split(path, '/');
    Node* found = nullptr;
    game().engine.scene().walk([&](Node& node) {
        // The walk is not cut short, so a later match replaces an earlier one and the last one
        // visited is returned.
        if (!node.name().empty() && matches(node, steps))
            found = &node;
    });
    return found;
}

Node& Harness::node(std::string_view path)
{
    if (auto* found = tryNode(path))
        return *found;
    throw std::runtime_error(fmt::format("no visible node matches {}", path));
}

Rect Harness::box(const Node& node)
{
    // The reverse of the conversion in tap, so the centre of this box can be tapped as it is.
    const auto bounds = node.boundsInWorld();
    return {get_reset_point(game().engine, bounds.origin), bounds.size};
}

std::string Harness::screen()
{
    return game().scene.getCurrentLayerName().value_or("");
}

std::vector<std::string> Harness::dialogs()
{
    std::vector<std::string> names;
    for (const auto* dialog : game().scene.dialogs())
        if (dialog->isShown())
            names.push_back(dialog->className());
    return names;
}

Window& Harness::window()
{
    // Once this has run, resize refuses.
    if (!window_)
        window_ = std::make_unique<Window>(game().engine, WindowOptions{.offscreen = true});
    return *window_;
}

void Harness::resize(Size pixels)
{
    // A window that draws into memory keeps the size it was made with.
    if (window_)
        throw std::runtime_error("the window is resized only before its first frame is drawn");
    game().engine.setFrameSize(pixels);
}

int Harness::shot(const Path& file)
{
    // Tests whether there is a number, not its value: a saved frame with 0 draw calls is still a
    // success.
    if (const auto draw_calls = window().saveFrame(file))
        return *draw_calls;
    throw std::runtime_error("cannot write " + file.string());
}

} // namespace zizovu
