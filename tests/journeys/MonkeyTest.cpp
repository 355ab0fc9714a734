/*
 * Drives a whole game with random input from a seed, over a network that spoils and delays
 * replies, and checks after each act that the player is neither stuck nor overdrawn. Each pass of
 * the main loop picks an act, lets some frames go by and then checks. While a level runs, a
 * patient monkey mostly plays it; otherwise a roll decides between clock jumps, gifts, keys,
 * touches, typing and controls. The seed can be set from the environment.
 */
#include "autoplay/Bot.h"
#include "client/play/MainGame.h"
#include "core/Text.h"
#include "server/Operator.h"
#include "tests/journeys/MoodyHttp.h"
#include "tests/support/TestGame.h"

namespace zizovu {
namespace {

/// Touches, drags, types and presses back at random, while the clock jumps and the network misbehaves.
class Monkey {
public:
    // Odd and even seeds play on different channels. The network is shared with the game, so that
    // its moods can be switched on later.
    explicit Monkey(std::uint64_t seed)
        : random_(seed), bot_(seed), http_(std::make_shared<MoodyHttp>(seed)),
          game_({.seed = seed, .channel = seed % 2 ? "vorn_vasp" : "other"}, testNoon(), http_)
    {
        game_.waitUntil([&] { return game_.shows("starBtn"); });
        game_.game().record.user_set_level(random_.integer(0, 40));
        // Replies are left as they are until the start button shows, so that each run gets past
        // the start.
        http_->moody = true;
    }

    void playFor(std::int64_t frames)
    {
        // Far longer than any level lasts: beyond it, the monkey is somewhere that cannot be left.
        constexpr double longest_absence = 1200;
        double last_on_map = 0;
        for (const auto& engine = game_.game().engine; engine.time() * steps_per_second < frames;) {
            act();
            // With no frame in between, two acts fall into the same one.
            game_.frames(random_.random_check(1, 4) ? 0 : random_.integer(1, 40));
            // A dialog over the map does not count as being back on it, so a dialog that cannot be
            // closed is caught as well.
            if (game_.screen() == "LevelMenu" && game_.dialogs().empty())
                last_on_map = engine.time();
            ASSERT_LT(engine.time() - last_on_map, longest_absence) << place();
            ASSERT_TRUE(isSolvent()) << place();
            visited.insert(game_.screen());
            for (const auto& dialog : game_.dialogs())
                visited.insert(dialog);
        }
    }

    std::set<std::string> visited;

private:
    std::string place() { return fmt::format("{} under [{}]", game_.screen(), fmt::join(game_.dialogs(), ", ")); }
    // The ranges begin below zero, so some touches land outside the screen.
    Vec2 anywhere() { return {random_.between(-10, 490), random_.between(-30, 830)}; }

    void act()
    {
        // Left to chance, nearly every level would be given up from the pause dialog.
        if (!game_.level())
            patient_ = random_.random_check(2, 3);
        // The limits are cumulative: of 1000 rolls, 5 move the clock, 5 bring gifts, 15 press a
        // key, 50 drag and 75 tap. Rolls from 151 to 500 type when a field has the focus and
        // otherwise fall through to a move. A move that cannot be made ends in tapping a control.
        const int roll = random_.integer(1, 1000);
        // Patience is drawn anew while there is no level and so stays fixed throughout one. In a
        // level without dialogs a patient monkey then leaves the play on rolls 1 to 3, which all
        // move the clock.
        if (patient_ && roll > 3 && game_.level() && game_.dialogs().empty())
            playOn();
        else if (roll <= 5)
            game_.clock().advance(random_.integer(-1800, 40000));
        else if (roll <= 10)
            receiveGifts();
        else if (roll <= 25)
            game_.key(random_.random_check(1, 3) ? Key::enter : Key::back);
        else if (roll <= 75)
            game_.drag(anywhere(), anywhere());
        else if (roll <= 150)
            game_.tap(anywhere());
        else if (roll <= 500 && game_.game().engine.input().focus())
            game_.type(random_.pick(std::as_const(typings)));
        else if (const auto move = roll <= 970 ? goodMove() : std::nullopt)
            game_.tapCell(*move);
        else
            tapAControl();
    }

    void playOn()
    {
        if (const auto move = random_.random_check(1, 8) ? goodMove() : std::nullopt)
            game_.tapCell(*move);
        else
            game_.tap(Vec2{random_.between(0, 480), random_.between(0, 640)});
    }

    std::optional<rules::Position> goodMove()
    {
        const auto* level = game_.level();
        return level && level->levelRun().takesInput() && game_.dialogs().empty() ? bot_.chooseTap(level->levelRun())
                                                                                  : std::nullopt;
    }

    /// Mostly one of the topmost dialog's, as the others are likely covered.
    void tapAControl()
    {
        // The whole scene is the fallback, also when no dialog is open.
        auto* within = &game_.game().engine.scene();
        if (const auto open = game_.dialogs(); !open.empty() && random_.random_check(4, 5))
            within = game_.game().scene.findDialog(random_.random_check(3, 4) ? open.back() : open.front());
        std::vector<Node*> controls;
        within->walk([&](Node& node) {
            // Nodes that react to the start of a touch are collected whether or not something
            // covers them.
            if (node.listeners() && node.listeners()->touch.began)
                controls.push_back(&node);
        });
        if (!controls.empty())
            game_.tap(*random_.pick(controls));
    }

    void receiveGifts()
    {
        game_.game().awards.set_award_strs("1_1_5;1_2_150;1_3_1;3_6");
        // The mail is addressed to user 1, so it is sent just when the game is logged in as that
        // user.
        if (const auto user_id = game_.game().account.get_user_id(); user_id == 1)
            server::Operator(game_.game().writePath / "server", game_.clock()).sendMail(1, "礼物", "2_1_1;3_0");
    }

    bool isSolvent()
    {
        // The smallest of all balances and prop counts stands for the rest: one below zero makes
        // it negative. There must also be at least one pet.
        auto& record = game_.game().record;
        int least = std::min({record.user_money_get(), record.user_s_token_get(), record.user_power_get().points});
        for (int prop = prop_type_once; prop <= prop_type_cross; ++prop)
            least = std::min(least, record.user_prop_get(prop));
        return least >= 0 && record.user_get_pet_count() > 0;
    }

    // Beside ordinary input there are an empty text, format specifiers and an overlong name.
    static constexpr std::array typings{"",     "1",    "0002",
                                        "多比", "%s%n", "一个实在是太长太长太长太长太长太长太长的名字"};

    Random random_;
    bot::Bot bot_;
    std::shared_ptr<MoodyHttp> http_;
    TestGame game_;
    bool patient_ = false;
};

// An unset variable is read as empty text, since a null pointer cannot be made a string. Text that
// is no number gives the usual value.
std::int64_t fromEnvironment(const char* name, std::int64_t usual)
{
    const char* value = std::getenv(name);
    return toInteger(value ? value : "").value_or(usual);
}

class RandomPlay : public testing::TestWithParam<int> {};

/// ZIZOVU_MONKEY_FRAMES and ZIZOVU_MONKEY_SEED make it a long run, or another.
TEST_P(RandomPlay, NeverCrashesTrapsThePlayerOrOverdraws)
{
    // With a base of 10 the four runs use seeds 11 to 14.
    Monkey monkey(fromEnvironment("ZIZOVU_MONKEY_SEED", 0) + GetParam());
    monkey.playFor(fromEnvironment("ZIZOVU_MONKEY_FRAMES", 25000));
    fmt::print("visited: {}\n", fmt::join(monkey.visited, " "));
}

// The end of the range is excluded, so the seeds are 1 to 4, two for each channel.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 5));

} // namespace
} // namespace zizovu
