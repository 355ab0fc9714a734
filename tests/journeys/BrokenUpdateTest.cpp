/*
 * Plays the title, a level and its pause on layouts with one node missing, once for each named
 * node. The layouts are first installed as an update, where the shipped one must take over with a
 * single logged error, and then as the shipped ones themselves, where there is nothing to fall
 * back on and the game must merely keep going. A last test gives a level a broken update and
 * expects the shipped level to be played. One game serves all rounds of a test, so caches, old
 * layouts and collected errors are cleared between them.
 */
#include "tests/support/LevelPlayer.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace zizovu {
namespace {

using testing::HasSubstr;

/// The layouts of the title, the level and its pause.
const Texts played_layouts{"qvui_login", "qvui_main", "qvui_pause"};

struct Damage {
    std::string layout;
    std::string node;
    std::string text; ///< The layout without that node and what lies within it.
};

/// Each named node of the shipped layouts, taken out of them one at a time.
std::vector<Damage> everyNodeTakenOut()
{
    // Walks each layout from its root and makes a damaged copy at each named node. The whole text
    // is never changed, so nodes inside one already taken out still get their turn.
    std::vector<Damage> damages;
    const auto shipped = SearchPath::shipped();
    for (const auto& layout : played_layouts) {
        const auto whole = json::parse(shipped.read("layouts/" + layout + ".json").value_or(""));
        // A std::function, because the lambda calls itself by name. It refers to the layout and
        // the whole of this iteration, and is not used beyond it.
        const std::function<void(const Json&, const Json::json_pointer&)> visit = [&](const Json& value,
                                                                                      const Json::json_pointer& at) {
            // The root is passed over even if it has a name, as it has no parent array to be
            // erased from.
            if (!at.empty() && value.is_object() && value.contains("name")) {
                auto damaged = whole;
                // For a node at "/children/2" the parent pointer is the array "/children" and the
                // last part is the index 2, which is erased from it.
                damaged[at.parent_pointer()].erase(std::stoul(at.back()));
                damages.push_back({layout, value["name"].get<std::string>(), damaged.dump()});
            }
            if (value.is_object() && value.contains("children"))
                for (std::size_t index = 0; index < value["children"].size(); ++index)
                    visit(value["children"][index], at / "children" / index);
        };
        visit(whole, Json::json_pointer());
    }
    return damages;
}

/// One game that takes damaged layouts in turn, plays through the screens that show them and checks each.
class Damaged : public testing::Test {
protected:
    Damaged() { game.startBlank(); }

    void install(const Path& folder, const Damage& damage)
    {
        // Removes what the round before installed, so that one layout at a time is damaged.
        for (const auto& layout : played_layouts)
            std::filesystem::remove(folder / "layouts" / (layout + ".json"));
        std::filesystem::create_directories(folder / "layouts");
        std::ofstream(folder / "layouts" / (damage.layout + ".json")) << damage.text;
        // Without this the game could go on showing a layout it had loaded in an earlier round.
        game.game().engine.resources().dropCaches();
    }

    /// From the title to the map, when there is a start button; and whether there was one.
    bool startFromTheTitle()
    {
        game.open("LoginPanel");
        game.waitUntil([&] { return game.screen() == "LoginPanel"; }, "the title");
        game.seconds(4);
        if (!game.shows("starBtn"))
            return false;
        game.press("starBtn", 0.2);
        game.waitForScreen("LevelMenu");
        return true;
    }

    /// A level with a few taps, its pause closed by the back key, and the pause again left by its exit when it has one.
    void playALevel()
    {
        // Starting the level directly works even when the damaged title has no start button.
        level.start(5);
        for (int tap = 0; tap < 3; ++tap)
            level.move();
        game.open("PausePanel");
        game.seconds(1);
        game.key(Key::back);
        game.seconds(1);
        // The back key must close the pause whatever node its layout lacks, since it is the one
        // way out when the buttons are gone.
        EXPECT_FALSE(game.game().scene.is_pause());
        game.open("PausePanel");
        game.seconds(1);
        if (game.shows("exitBtn")) {
            game.press("exitBtn", 0.5);
            game.waitForScreen("LevelMenu");
        } else {
            // Without an exit button the level is left running; the next round opens the title
            // from there.
            game.key(Key::back);
        }
    }

    // The player of levels holds on to the game, so the game is declared first.
    TestGame game;
    LevelPlayer level{game};
};

TEST_F(Damaged, AnUpdatesLayoutThatLacksANodeGivesWayToTheShippedOne)
{
    for (const auto& damage : everyNodeTakenOut()) {
        SCOPED_TRACE(damage.layout + " without " + damage.node);
        install(game.game().upgradePath / "res", damage);
        EXPECT_TRUE(startFromTheTitle());
        playALevel();
        EXPECT_EQ(game.screen(), "LevelMenu");
        // Taking the errors out leaves an empty list for the next round. Exactly one is expected,
        // although the pause is opened twice.
        const auto errors = std::exchange(game.seen().errors, {});
        ASSERT_EQ(errors.size(), 1);
        EXPECT_THAT(errors[0],
                    testing::AllOf(HasSubstr(fmt::format("layouts/{}.json from the update: it lacks ", damage.layout)),
                                   HasSubstr(damage.node), HasSubstr(shipped_serves)));
    }
}

TEST_F(Damaged, AShippedLayoutThatLacksANodeCrashesNothing)
{
    const TempFolder shipped;
    auto& paths = game.game().paths;
    // The temporary folder is searched first and counts as shipped. The game's own folders follow
    // in their order, each keeping its origin, so the layouts that are not damaged are still
    // found.
    SearchPath own({shipped.path()});
    for (std::size_t folder = 0; folder < paths.folders().size(); ++folder)
        own.add(paths.folders()[folder],
                paths.isUpdate(folder) ? SearchPath::Origin::update : SearchPath::Origin::shipped);
    paths = own;
    for (const auto& damage : everyNodeTakenOut()) {
        SCOPED_TRACE(damage.layout + " without " + damage.node);
        install(shipped.path(), damage);
        const bool started = startFromTheTitle();
        // The start button cannot show without itself or without startPanel; any other missing
        // node must leave the way to the map open.
        EXPECT_EQ(started, damage.node != "starBtn" && damage.node != "startPanel");
        playALevel();
        // Complaints are expected here and are not checked. What fails the test is a crash or a
        // screen that does not come.
        game.seen().missing.clear();
        game.seen().errors.clear();
    }
}

TEST(BrokenUpdate, ALevelThatTheReaderRefusesIsPlayedAsShipped)
{
    TestGame game;
    game.startBlank();
    LevelPlayer level(game);
    // The board claims 31 rows but the grid has no lines, so the reader refuses it.
    level.replaceLevel(5, R"({"row": 31, "col": 31, "game_mode": 1, "grid": []})");
    const auto* shipped = game.game().levels.get_level_data(5);
    ASSERT_NE(shipped, nullptr);
    level.start(5);
    level.move();
    EXPECT_EQ(level.run().level_sets().row, game.game().levels.load_level_of_id(5)->row);
    // Makes sure that the comparison above was not met by a shipped level that happens to have 31
    // rows.
    EXPECT_NE(level.run().level_sets().row, 31);
    EXPECT_THAT(std::exchange(game.seen().errors, {}),
                testing::ElementsAre(HasSubstr(
                    fmt::format("{}.json from the update: grid: 0 lines on a board of 31 rows", shipped->file_name))));
}

} // namespace
} // namespace zizovu
