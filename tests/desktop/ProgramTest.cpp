#include "core/Text.h"
#include "tests/support/Traveller.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace zizovu {
namespace {

using testing::HasSubstr;

/// A shell command that runs beside the test, with its output in a file. It does not outlive this object.
class Process {
public:
    Process(const std::string& command, Path output) : output_(std::move(output))
    {
        const auto line = fmt::format("exec {} >'{}' 2>&1", command, output_.string());
        if ((id_ = ::fork()) == 0)
            ::_exit(::execl("/bin/sh", "sh", "-c", line.c_str(), nullptr));
    }
    ~Process() { terminate(); }

    std::string output() const { return loadTextFile(output_).value_or(""); }
    /// The exit code; -1 after a death by signal.
    int wait()
    {
        int status = 0;
        ::waitpid(std::exchange(id_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int terminate() { return id_ > 0 && ::kill(id_, SIGTERM) == 0 ? wait() : -1; }

private:
    Path output_;
    pid_t id_ = 0;
};

struct Program : testing::Test {
    TempFolder folder;
    const Path home = folder.path() / "home";
    const Path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();

    Process start(const std::string& environment, const std::string& flags) const
    {
        // The libraries behind a real window keep memory to the end.
        return {fmt::format("env -u WAYLAND_DISPLAY {} ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy '{}' {}",
                            environment, (programs / "zizovu").string(), flags),
                folder.path() / "log"};
    }

    /// Does it again and again, in real time, until the condition holds.
    static bool repeatUntil(
        const std::function<bool()>& condition, const std::function<void()>& action = [] {})
    {
        using namespace std::chrono;
        for (const auto end = steady_clock::now() + 4min; !condition(); std::this_thread::sleep_for(100ms)) {
            if (steady_clock::now() > end)
                return false;
            action();
        }
        return true;
    }
};

TEST_F(Program, SaysInOneLineWhyItCannotStart)
{
    folder.write("file", "");
    for (const auto& [flags, reason] : std::map<std::string, std::string>{
             {"--colour", "--colour"},
             {"--size 5x", "--size"},
             {"--home " + (folder.path() / "file/home").string(), "home folder"},
             {"--screen Nowhere --home " + home.string(), "Nowhere"},
             {"--home " + home.string(), "display"},
         }) {
        auto game = start("-u DISPLAY -u SDL_VIDEODRIVER", flags);
        EXPECT_GT(game.wait(), 0) << flags;
        EXPECT_THAT(game.output(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(game.output(), '\n'), 1) << game.output();
    }
}

/// Where to click, learned from the same game without a window.
struct Route {
    std::vector<Vec2> title;
    std::vector<Vec2> map;
    std::vector<Vec2> level;

    Route()
    {
        TestGame game({.server = "none", .size = winSize});
        const auto press = [&](std::vector<Vec2>& points, std::string_view path) {
            game.waitUntil([&] { return game.shows(path); }, path);
            game.seconds(2);
            points.push_back(game.box(game.node(path)).centre());
            game.tap(points.back());
        };
        press(title, "starBtn");
        press(map, "01Panel/scene");
        press(map, "levelPanel/actionBtn");
        game.waitForScreen("MainGame");
        for (const auto& step : game.level()->levelRun().level_sets().guide_list)
            if (step.hand_enable)
                level.push_back(step.hand_pos);
    }
};

TEST_F(Program, IsClickedInARealWindowThroughLevelOneAndSavesWhenTerminated)
{
    const Route route;
    const Process screen("Xvfb -displayfd 1 -screen 0 480x800x24 -nolisten tcp", folder.path() / "screen");
    const auto display_number = [&] { return toInteger(split(screen.output(), '\n').back()); };
    ASSERT_TRUE(repeatUntil([&] { return display_number().has_value(); })) << screen.output();
    const auto display = fmt::format("DISPLAY=:{}", *display_number());

    auto game = start(display + " SDL_VIDEODRIVER=x11", "--server none --size 480x800 --home " + home.string());
    const auto clickUntil = [&](const std::vector<Vec2>& points, const std::function<bool()>& condition) {
        return repeatUntil(condition, [&, next = std::size_t{}]() mutable {
            const auto [x, y] = points[next++ % points.size()];
            Process(fmt::format("env {} xdotool mousemove {:.0f} {:.0f} click 1", display, x, winSize.height - y),
                    folder.path() / "click")
                .wait();
        });
    };
    const auto logged = [&](std::string text) {
        return [&game, text] { return game.output().find(text) != std::string::npos; };
    };
    const auto saved = [&](std::string_view field) {
        return json::integer(json::parse(loadTextFile(home / "user_data").value_or("")), field);
    };

    ASSERT_TRUE(clickUntil(route.title, logged("level_000"))) << game.output();
    ASSERT_TRUE(clickUntil(route.map, logged("level_001"))) << game.output();
    ASSERT_TRUE(clickUntil(route.level, [&] { return saved("level") == 2; })) << game.output();

    std::filesystem::remove(home / "user_data");
    EXPECT_EQ(game.terminate(), 0);
    EXPECT_EQ(saved("level"), 2);
    EXPECT_THAT(game.output(), HasSubstr("addLocalNotication"));
}

TEST_F(Program, DriveAnswersEveryLineAndRepeatsItself)
{
    folder.write("commands", R"({"do": "open", "name": "MainGame", "level_id": 5}
        {"do": "frames", "n": 420}
        not a command
        {"do": "tap", "node": "nowhere"}
        {"do": "tap", "col": 3, "row": 7}
        {"do": "frames", "n": 200}
        {"do": "state"})");
    Texts runs;
    for (const auto* name : {"first", "second"}) {
        const auto command = fmt::format(
            R"(sh -c "cd '{}' && '{}' --home {} --seed 3 --time 1798765430 --device d <commands 2>/dev/null")",
            folder.path().string(), (programs / "drive").string(), name);
        Process drive(command, folder.path() / "answers");
        EXPECT_EQ(drive.wait(), 0);
        runs.push_back(drive.output());
    }
    EXPECT_EQ(runs[0], runs[1]);

    std::string agreed;
    Json last;
    for (const auto& line : split(runs[0], '\n'))
        agreed += (last = json::parse(line))["ok"] == true ? 'y' : 'n';
    EXPECT_EQ(agreed, "yynnyyy");
    EXPECT_EQ(last["screen"], "MainGame");
    EXPECT_GT(last["level"]["score"], 0);
}

} // namespace
} // namespace zizovu
