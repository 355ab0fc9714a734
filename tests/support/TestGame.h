#pragma once

#include "client/common/DialogPanel.h"
#include "core/Calendar.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zizovu {

using Texts = std::vector<std::string>;

/// Noon, local time, on the day on which every test game starts.
inline Time testNoon()
{
    return get_today_time(1798765430) + 12 * one_hour_time;
}

struct OwnHome {
    TempFolder own_home;
};

/// The whole game in a fresh home folder (unless the options name one), with a server of its own. The test fails when
/// the game has met a missing resource or logged an error that the test did not take from `seen()`.
class TestGame : private OwnHome, public Harness {
public:
    explicit TestGame(AppOptions options = {}, Time time = testNoon(), std::shared_ptr<Http> http = {})
        : Harness({complete(std::move(options), own_home), time, std::getenv("ZIZOVU_TEST_LOG") != nullptr,
                   std::move(http)})
    {
        game().scene.classes().add<Screen>("BlankScreen");
    }

    ~TestGame() override
    {
        EXPECT_EQ(seen().missing, Texts{});
        EXPECT_EQ(seen().errors, Texts{});
    }

    /// Logs in and shows an empty screen: a quiet place for a dialog to open over.
    void startBlank() { startAt("BlankScreen"); }
    /// Logs in, switches to that screen, and forgets the events on the way.
    void startAt(const std::string& name, std::optional<int> level_id = {})
    {
        open(name, level_id);
        waitForScreen(name);
        seen().toasts = seen().sounds = seen().requests = {};
    }

    void seconds(double time) { frames(stepsFor(time)); }
    /// As `seconds`, waiting for the replies but not for the disk: for a test that holds the disk up.
    void secondsWithoutDisk(double time)
    {
        for (int frame = 0; frame < stepsFor(time); ++frame) {
            game().http.waitForAll();
            frames(1, false, false);
        }
    }

    /// Steps until the condition holds; throws when it still does not after that many seconds.
    void waitUntil(const std::function<bool()>& condition, std::string_view what = "the condition", double limit = 30)
    {
        for (int frame = 0; !condition(); ++frame) {
            if (frame > stepsFor(limit))
                throw std::runtime_error(
                    fmt::format("waited in vain for {} on {} under [{}]", what, screen(), fmt::join(dialogs(), ", ")));
            frames(1);
        }
    }
    void waitForScreen(const std::string& name)
    {
        waitUntil([&] { return screen() == name; }, name);
    }
    /// Waits for the dialog, and a second more for it to have opened.
    void waitForDialog(const std::string& name)
    {
        waitUntil([&] { return isOpen(name); }, name);
        seconds(1);
    }

    /// A tap, and time for what it opens or closes.
    void press(std::string_view path, double then = 1)
    {
        tap(path);
        seconds(then);
    }

    bool isOpen(const std::string& dialog) { return std::ranges::count(dialogs(), dialog) > 0; }
    bool shows(std::string_view path) { return tryNode(path) != nullptr; }
    /// All that a player reads on the node and within it.
    std::string text(std::string_view path)
    {
        std::string all;
        node(path).walk([&](const Node& part) { all += part.shownText(); });
        return all;
    }

    /// The events so far; a test empties the lists as it likes.
    Events& seen()
    {
        auto fresh = takeEvents();
        for (const auto list : {&Events::toasts, &Events::sounds, &Events::requests, &Events::missing, &Events::errors})
            std::ranges::move(fresh.*list, std::back_inserter(seen_.*list));
        std::ranges::move(fresh.bridge, std::back_inserter(seen_.bridge));
        return seen_;
    }
    /// The toasts since the last call.
    Texts toasts() { return std::exchange(seen().toasts, {}); }
    /// The phone calls since the last call, each as in `useItem["prop_01",1,30]`.
    Texts phoneCalls()
    {
        Texts calls;
        for (const auto& call : std::exchange(seen().bridge, {}))
            calls.push_back(call.method + call.args);
        return calls;
    }

private:
    static AppOptions complete(AppOptions options, const TempFolder& home)
    {
        if (options.home.empty())
            options.home = home.path();
        options.seed = options.seed.value_or(1);
        return options;
    }

    Events seen_;
};

} // namespace zizovu
