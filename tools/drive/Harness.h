#pragma once

#include "desktop/App.h"
#include "rules/Position.h"

#include <mutex>

namespace zizovu {

class MainGame;
class Window;

struct HarnessOptions {
    AppOptions app;
    /// The device clock at the start; it then moves with the frames.
    Time time = SystemClock().now();
    /// Whether the log goes to standard error.
    bool echo_log = false;
    /// In place of the real HTTP client.
    std::shared_ptr<Http> http;
};

/// What has happened since it was last asked.
struct Events {
    struct BridgeCall {
        std::string method;
        std::string args; ///< As JSON.
    };

    std::vector<std::string> toasts;
    std::vector<std::string> sounds;
    std::vector<std::string> requests;
    std::vector<BridgeCall> bridge;
    std::vector<std::string> missing;
    std::vector<std::string> errors;
};

/// The whole game with no window, stepped by hand and played by real touches. The same options, home folder and calls
/// give the same game. What cannot be done throws std::runtime_error.
class Harness {
public:
    explicit Harness(const HarnessOptions& options);
    virtual ~Harness();

    App& app() { return app_; }
    Game& game() { return app_.game(); }
    ManualClock& clock() { return clock_; }

    /// With `wait`, each frame first waits for the requests in flight.
    void frames(int count, bool draw = false, bool wait = true);

    /// Down, one frame, up, at a point of the play area; whatever covers the point takes it.
    void tap(Vec2 at);
    /// Taps the centre of a node, having scrolled it into view.
    void tap(Node& node);
    void tap(std::string_view path) { tap(node(path)); }
    /// Taps the centre of a position of the board.
    void tapCell(rules::Position at);
    void drag(Vec2 from, Vec2 to);
    void key(Key key);
    /// Replaces the text of the focused input.
    void type(std::string text);
    void open(const std::string& name, std::optional<int> level_id = {});

    /// The visible node drawn last that matches a name, or a path of names with each step any depth down; or null.
    Node* tryNode(std::string_view path);
    Node& node(std::string_view path);
    /// The node's box in the play area.
    Rect box(const Node& node);

    /// Empty during a switch.
    std::string screen();
    /// Null outside a level.
    MainGame* level();
    /// The visible ones, in the order of their opening.
    std::vector<std::string> dialogs();

    /// Saves the frame as PNG and answers the number of draw calls.
    int shot(const Path& file);
    /// Sizes the window anew, as a player does by dragging its corner; only before the first frame is drawn.
    void resize(Size pixels);
    /// Draws into memory; opened on first use.
    Window& window();

    Events takeEvents();

protected:
    /// The game's own share of a frame.
    virtual void step() { game().step(); }

private:
    void onLogLine(Log::Kind kind, std::string_view line);

    bool echo_log_;
    std::mutex log_mutex_;
    Events events_;
    Log log_;
    ManualClock clock_;
    std::shared_ptr<Http> http_;
    App app_;
    std::unique_ptr<Window> window_;
    std::int64_t frames_ = 0;
};

} // namespace zizovu
