/*
 * Checks how level files are read, from single cell words through whole documents up to the
 * catalogue that finds levels by id. Words become integer codes, parseLevel fills in defaults or
 * throws a LevelFileError naming the file and the place, and LevelCatalogue turns such an error
 * into a log line. Two of the catalogue tests supply their files from a lambda, so they decide
 * which texts exist.
 */
#include "core/Log.h"
#include "core/SearchPath.h"
#include "rules/LevelCatalogue.h"

#include <gmock/gmock.h>

namespace zizovu::rules {
namespace {

using testing::ElementsAre;

TEST(LevelFile, WordsSpellCellCodes)
{
    // A code is a sum: the colour, 16 times the kind, 256 times the count, 65536 for each fence
    // and 262144 for a plus. So "#+W5" is 65536 + 262144 + 4 * 16 + 5 * 256 = 329024, and "L3:5"
    // is 3 + 5 * 16 + 5 * 256 = 1363. A gem has no kind part, so "3" stays 3.
    for (const auto& [word, code] : {std::pair{".", 0},
                                     {"3", 3},
                                     {"+", 262144},
                                     {"+?", 262159},
                                     {"+B", 262176},
                                     {"#_", 1114112},
                                     {"##1", 131073},
                                     {"-S1", 524592},
                                     {"#+W5", 329024},
                                     {"L3:5", 1363},
                                     {"P1:1", 353},
                                     {"X4:4", 1140},
                                     {"#F1:1", 65921},
                                     {"A", 144}})
        EXPECT_EQ(parseCellWord(word), code) << word;
    // Refused are colours outside 1 to 6, counts that are missing, negative or above 15, a number
    // after B, a plus on a hole, a second plus, a third fence, and a mark written after its piece.
    for (const auto* word : {"", "0", "7", "S", "S16", "S-1", "L3", "L7:3", "P1:", "B2", "+.", "++1", "###1", "1+"})
        EXPECT_EQ(parseCellWord(word), std::nullopt) << word;
}

TEST(LevelFile, ReadsEveryKeyAndDefaultsTheRest)
{
    const auto level = parseLevel(R"({
        "row": 2, "col": 3, "game_mode": 2, "win_clean": 4, "color_list": [5, 2], "star_score": [1, 2, 3],
        "prop_list": [1, null, 6, 5, 2], "unknown": 1, "grid": ["1  2 3", " 4"],
        "guide_list": [
            {"touch_next": true},
            {"txt": "点", "offset": {"y": 650}, "hand_enable": true, "hand_pos": {"x": 33, "y": 18}, "next_time": 0,
             "move_event": false, "hollow_rect": [{"x": 8, "y": 18, "width": 65, "height": 60}],
             "hollow_cell": [{"col": 2, "row": 1, "lock": true}]}]})",
                                  "level.json");
    // Repeated and leading blanks separate words only once, and a line shorter than "col" is
    // filled up with 0, the code of a hole.
    EXPECT_THAT(level.grid, ElementsAre(ElementsAre(1, 2, 3), ElementsAre(4, 0, 0)));
    EXPECT_EQ(std::tuple(level.game_mode, level.win_clean, level.game_step), std::tuple(game_mode_clean, 4, 10));
    EXPECT_THAT(level.color_list, ElementsAre(5, 2));
    EXPECT_THAT(level.star_score, ElementsAre(1, 2, 3));
    // A null keeps its place as an empty entry, while the fifth entry is dropped.
    EXPECT_THAT(level.prop_list, ElementsAre(prop_type_once, std::nullopt, prop_type_cross, prop_type_set));

    const auto& plain = level.guide_list.at(0);
    EXPECT_TRUE(plain.touch_next && plain.move_event && !plain.txt && plain.next_time == 0.25);
    const auto& full = level.guide_list.at(1);
    EXPECT_TRUE(full.txt == "点" && full.hand_enable && !full.move_event && full.next_time == 0);
    // The file gave only y for the offset, so 240 is the default for x.
    EXPECT_EQ(std::pair(full.offset, full.hand_pos), std::pair(Vec2(240, 650), Vec2(33, 18)));
    EXPECT_EQ(full.hollow_rect.at(0).rect, (Rect{{8, 18}, {65, 60}}));
    EXPECT_TRUE(!full.hollow_rect[0].lock && full.hollow_cell.at(0).lock);
    EXPECT_EQ(full.hollow_cell[0].position, (Position{2, 1}));
}

TEST(LevelFile, MalformedOneIsRefusedWithItsNameAndThePlace)
{
    // A key given twice takes its later value.
    for (const auto& [change, place] : {
             std::pair{R"("row": 0)", "row: expected a whole number"},
             {R"("col": 1e9)", "col: expected"},
             {R"("game_mode": null)", "game_mode: expected"},
             {R"("game_step": "many")", "game_step: expected"},
             {R"("row": 2)", "grid: 1 lines"},
             {R"("grid": ["1 2 3"])", "grid[0]: 3 words"},
             {R"("grid": ["1 Q"])", "grid[0]: column 2"},
             {R"("color_list": [])", "color_list: expected"},
             {R"("color_list": [1, 7])", "color_list[1]: expected"},
             {R"("prop_list": 1)", "prop_list: expected a list"},
             {R"("guide_list": [{"hollow_cell": [{"col": 1}]}])", "guide_list[0].hollow_cell[0].row: expected"},
             {R"("guide_list": [{"hollow_cell": [{"col": 1, "row": 1, "lock": true}]}])", "guide_list[0]: no touch"},
             {R"("grid": [". ."])", "grid: no piece on it has a colour"},
             {R"("grid": ["_ -_"])", "grid: no piece"},
             {R"("grid": ["W5 #S1"])", "grid: no piece"},
             {R"("grid": ["B A"])", "grid: no piece"},
             {"\n,", "line 2"},
         }) {
        const auto text = std::string(R"({"row": 1, "col": 2, "game_mode": 1, "grid": ["1 1"], )") + change + "}";
        EXPECT_THAT([&] { parseLevel(text, "level.json"); },
                    testing::ThrowsMessage<LevelFileError>(
                        testing::AllOf(testing::StartsWith("level.json: "), testing::HasSubstr(place))))
            << change;
    }
    // Once the stuck banner has gone, a birth slot fills even a board that starts empty.
    EXPECT_NO_THROW(parseLevel(R"({"row": 1, "col": 2, "game_mode": 1, "grid": ["+_ W5"]})", "level.json"));
    // Only the repeated level_id is at fault here: levels may share a scene_id, as the update test
    // below shows.
    EXPECT_THROW(parseLevelList(R"([{"file_name": "a", "level_id": 2, "scene_id": 1},
                                    {"file_name": "b", "level_id": 2, "scene_id": 1}])",
                                "list"),
                 LevelFileError);
}

TEST(LevelCatalogue, FindsChaptersInTheShippedList)
{
    const Log log;
    const LevelCatalogue catalogue([](const std::string& file) { return SearchPath::shipped().read(file); }, log);
    // Each row holds an id, its scene and the number of scenes reached. Level 85 is the last:
    // beyond it the scene is 0 but all 6 count as reached. An id before the first level belongs to
    // scene 1 with none reached.
    for (const auto& [id, scene, reached] :
         {std::tuple{-1, 1, 0}, {10, 1, 1}, {11, 2, 2}, {85, 6, 6}, {86, 0, 6}, {10000, 0, 6}, {10001, 0, 6}}) {
        EXPECT_EQ(catalogue.get_level_scene_id(id), scene) << id;
        EXPECT_EQ(catalogue.get_scene_count(id), (LevelCatalogue::SceneCount{6, reached})) << id;
    }
    EXPECT_EQ(catalogue.get_level_scene_id(std::nullopt), 1);
    EXPECT_EQ(catalogue.get_level_name(11), "scene_04");
    EXPECT_EQ(catalogue.load_level_of_id(86), nullptr);
}

TEST(LevelCatalogue, AnUpdatesFileThatItRefusesGivesWayToTheShippedOne)
{
    // Left open after "game_step", so that each source can append its own number and be told apart
    // by it.
    const std::string good = R"({"row": 1, "col": 1, "game_mode": 1, "grid": ["1"], "game_step": )";
    std::vector<std::string> lines;
    const Log log([&](Log::Kind, std::string_view line) { lines.emplace_back(line); });
    const LevelCatalogue catalogue(
        [&](const std::string& file) {
            // Sources are tried in the order given, and true marks the one from the update. The
            // empty list is refused, so the second source supplies both levels.
            if (file == "level_list.json")
                return std::vector<LevelCatalogue::Source>{{"[]", true}, {R"([{"file_name": "old", "level_id": 1,
                    "scene_id": 1}, {"file_name": "new", "level_id": 2, "scene_id": 1}])"}};
            if (file == "old.json")
                return std::vector<LevelCatalogue::Source>{{R"({"row": 1})", true}, {good + "5}"}};
            return std::vector<LevelCatalogue::Source>{{good + "9}", true}, {good + "5}"}};
        },
        log);
    ASSERT_EQ(catalogue.level_list().size(), 2);
    ASSERT_NE(catalogue.load_level_of_id(1), nullptr);
    EXPECT_EQ(catalogue.load_level_of_id(1)->game_step, 5);
    EXPECT_EQ(catalogue.load_level_of_id(2)->game_step, 9);
    // Level 1 was asked for twice but its refusal is logged once, and the good update of level 2
    // leaves no line.
    EXPECT_THAT(
        lines, ElementsAre("level_list.json from the update: expected at least one level" + std::string(shipped_serves),
                           "old.json from the update: col: expected a whole number from 1 to 32" +
                               std::string(shipped_serves)));
}

TEST(LevelCatalogue, KeepsWhatItLoadedAndLogsWhatItCannot)
{
    std::map<std::string, std::string> files{{"good.json", R"({"row": 1, "col": 1, "game_mode": 1, "grid": ["1"]})"},
                                             {"bad.json", "[]"}};
    std::vector<std::string> lines;
    const Log log([&](Log::Kind, std::string_view line) { lines.emplace_back(line); });
    const LevelCatalogue catalogue(
        [&](const std::string& file) { return files.contains(file) ? std::optional(files[file]) : std::nullopt; }, log);

    const auto* good = catalogue.load_level("good");
    ASSERT_NE(good, nullptr);
    // With its file gone, the level can come only from what the catalogue kept, and the pointer
    // handed out earlier must still be the one returned.
    files.erase("good.json");
    EXPECT_EQ(catalogue.load_level("good"), good);
    EXPECT_EQ(catalogue.load_level("bad"), nullptr);
    EXPECT_EQ(catalogue.load_level_of_id(1), nullptr);
    // The missing list is logged last, since it is first needed by the lookup by id.
    EXPECT_THAT(lines, ElementsAre("bad.json: expected an object", "level_list.json"));
}

} // namespace
} // namespace zizovu::rules
