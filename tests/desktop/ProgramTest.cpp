/*
 * Runs the built programs as child processes and judges them by exit code, output and the files
 * they save; the last test shares a home between harnesses inside this process instead. Process
 * owns one child and its output file, and the Program fixture gives each test its own folder and
 * polls in real time. Before the windowed test clicks anything, Route plays the same way without a
 * window to learn where to click.
 */
#include "core/Text.h"
#include "tests/support/Traveller.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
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
        // With exec the shell turns into the command, so id_ is the program's own process and a
        // signal reaches it directly.
        const auto line = fmt::format("exec {} >'{}' 2>&1", command, output_.string());
        // If the shell cannot be started, the child leaves through _exit and runs none of the test
        // program's own cleanup.
        if ((id_ = ::fork()) == 0)
            ::_exit(::execl("/bin/sh", "sh", "-c", line.c_str(), nullptr));
    }
    ~Process() { terminate(); }

    std::string output() const { return loadTextFile(output_).value_or(""); }
    /// The exit code; -1 after a death by signal.
    int wait()
    {
        // Clearing id_ as it is handed over keeps the destructor from signalling a process that
        // has already been collected. To be called once, while the child has not been waited for.
        int status = 0;
        ::waitpid(std::exchange(id_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Returns the exit code after a polite end, and -1 when there is nothing left to end. It waits
    // as long as the program takes to go.
    int terminate() { return id_ > 0 && ::kill(id_, SIGTERM) == 0 ? wait() : -1; }

private:
    Path output_;
    // Zero once the child has been waited for.
    pid_t id_ = 0;
};

struct Program : testing::Test {
    TempFolder folder;
    // Built from the folder's path, so it has to be declared after the folder.
    const Path home = folder.path() / "home";
    // The programs lie beside the test binary, so the tests do not depend on the working folder.
    const Path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();

    // The environment goes to env as it stands, so it may hold "-u NAME" as well as "NAME=value".
    // Without WAYLAND_DISPLAY the window cannot go to a Wayland desktop. Each start overwrites the
    // same log.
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
        // The condition is tested before each action, so nothing is done when it already holds. It
        // gives up after four minutes.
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
    // A plain file, so no home folder can be made beneath it.
    folder.write("file", "");
    for (const auto& [flags, reason] : std::map<std::string, std::string>{
             {"--colour", "--colour"},
             {"--size 5x", "--size"},
             {"--home " + (folder.path() / "file/home").string(), "home folder"},
             {"--screen Nowhere --home " + home.string(), "Nowhere"},
             {"--screen levelmenu --home " + home.string(), ", LevelMenu, "},
             {"--home " + home.string(), "display"},
         }) {
        auto game = start("-u DISPLAY -u SDL_VIDEODRIVER", flags);
        // Above zero leaves out both success and a death by signal, which reads as -1.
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
        // The size has to match the real window, where these points are clicked.
        TestGame game({.server = "none", .size = winSize});
        // Notes the button's centre after two seconds of rest and then taps it, which brings up
        // the next one. The calls below therefore have to follow the order of play.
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
        // On level one the guide's own hand positions serve as the moves; steps without a hand are
        // left out.
        for (const auto& step : game.level()->levelRun().level_sets().guide_list)
            if (step.hand_enable)
                level.push_back(step.hand_pos);
    }
};

TEST_F(Program, IsClickedInARealWindowThroughLevelOneAndSavesWhenTerminated)
{
    const Route route;
    // Xvfb picks a free display itself and writes its number to descriptor 1, here the file
    // "screen".
    const Process screen("Xvfb -displayfd 1 -screen 0 480x800x24 -nolisten tcp", folder.path() / "screen");
    // Reads the last line of the output, and is empty until a number stands there.
    const auto display_number = [&] { return toInteger(split(screen.output(), '\n').back()); };
    ASSERT_TRUE(repeatUntil([&] { return display_number().has_value(); })) << screen.output();
    const auto display = fmt::format("DISPLAY=:{}", *display_number());

    auto game = start(display + " SDL_VIDEODRIVER=x11", "--server none --size 480x800 --home " + home.string());
    const auto clickUntil = [&](const std::vector<Vec2>& points, const std::function<bool()>& condition) {
        // Goes round the points until the condition holds: with two points 0, 1, 0, 1. A click
        // that came too early is thus made again. Each clickUntil starts from the first point.
        return repeatUntil(condition, [&, next = std::size_t{}]() mutable {
            // The game measures y from the bottom and X from the top: in a window 800 high, y 100
            // is clicked at 700.
            const auto [x, y] = points[next++ % points.size()];
            Process(fmt::format("env {} xdotool mousemove {:.0f} {:.0f} click 1", display, x, winSize.height - y),
                    folder.path() / "click")
                .wait();
        });
    };
    // The text is captured by value, because the returned check outlives this call.
    const auto logged = [&](std::string text) {
        return [&game, text] { return game.output().find(text) != std::string::npos; };
    };
    // Empty while the file is missing or lacks the field, so it can be polled while the game
    // plays.
    const auto saved = [&](std::string_view field) {
        return json::integer(json::parse(loadTextFile(home / "user_data").value_or("")), field);
    };

    ASSERT_TRUE(clickUntil(route.title, logged("level_000"))) << game.output();
    ASSERT_TRUE(clickUntil(route.map, logged("level_001"))) << game.output();
    ASSERT_TRUE(clickUntil(route.level, [&] { return saved("level") == 2; })) << game.output();

    // With the record gone, a level of 2 read below can only come from a save made on termination.
    std::filesystem::remove(home / "user_data");
    // Zero also shows that the program handled the signal, since dying of it would give -1.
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
        // Both runs get the same seed, time, device and commands but a home of their own, so the
        // second does not start from the progress of the first. Only standard output is kept.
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
    // One letter for each answer. The third line is no command and the fourth names an unknown
    // node: both are refused, and the run goes on. After the loop `last` holds the answer to
    // "state".
    for (const auto& line : split(runs[0], '\n'))
        agreed += (last = json::parse(line))["ok"] == true ? 'y' : 'n';
    EXPECT_EQ(agreed, "yynnyyy");
    EXPECT_EQ(last["screen"], "MainGame");
    EXPECT_GT(last["level"]["score"], 0);
}

TEST_F(Program, ASecondGameOnTheSameHomeIsTurnedAwayAndTheFirstPlaysOn)
{
    const auto commands = folder.path() / "commands";
    // A named pipe lets the test feed the first game one command at a time while the others come
    // and go.
    ASSERT_EQ(::mkfifo(commands.c_str(), 0600), 0);
    const auto drive = (programs / "drive").string();
    Process first(fmt::format(R"(sh -c "'{}' --server none --home '{}' <'{}' 2>/dev/null")", drive, home.string(),
                              commands.string()),
                  folder.path() / "first");
    // Opening the pipe waits for the first program to open it too.
    const int feed = ::open(commands.c_str(), O_WRONLY);
    ASSERT_GE(feed, 0);
    // The number is the total of answers since the start, not of new ones, so the second call
    // passes 2.
    const auto answered = [&](const std::string& command, int answers) {
        const auto line = command + "\n";
        EXPECT_EQ(::write(feed, line.data(), line.size()), std::ssize(line));
        return repeatUntil([&] { return std::ranges::count(first.output(), '\n') == answers; });
    };
    // The first answer shows that this game is up and holds the home before a second one tries.
    ASSERT_TRUE(answered(R"({"do": "frames", "n": 60})", 1)) << first.output();

    const auto in_use = fmt::format("another game is using the home folder {}", home.string());
    for (const auto& program : {(programs / "zizovu").string(), drive}) {
        const auto started = std::chrono::steady_clock::now();
        Process second(fmt::format("'{}' --server none --home '{}' </dev/null", program, home.string()),
                       folder.path() / "second");
        EXPECT_EQ(second.wait(), 1) << program;
        // The newcomer must give up promptly and not wait for the home to come free.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20)) << program;
        EXPECT_EQ(second.output(), fmt::format("{}: {}\n", Path(program).filename().string(), in_use));
    }

    ASSERT_TRUE(answered(R"({"do": "frames", "n": 60})", 2)) << first.output();
    ::close(feed);
    // Closing the pipe ends the input, which the program takes as a normal end.
    EXPECT_EQ(first.wait(), 0);
    for (const auto& answer : split(first.output(), '\n'))
        EXPECT_EQ(json::parse(answer)["ok"], true) << answer;
}

TEST_F(Program, OneHomeServesOneHarnessAtATimeInAProcess)
{
    // Held in an optional so that it can be destroyed halfway through the test.
    std::optional<TestGame> first(std::in_place, AppOptions{.home = home, .server = "none"});
    try {
        TestGame second({.home = home, .server = "none"});
        ADD_FAILURE() << "a second game shared the home folder";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), fmt::format("another game is using the home folder {}", home.string()));
    }
    // The refused game must not have disturbed the one that holds the home.
    first->seconds(1);
    EXPECT_FALSE(first->screen().empty());

    // Destroying the harness gives the home free, so the next one may open it in the same process.
    first.reset();
    TestGame after({.home = home, .server = "none"});
    after.seconds(1);
    EXPECT_FALSE(after.screen().empty());
}

} // namespace
} // namespace zizovu
