/*
 * Turns the JSON text of a level, or of the level list, into checked values, and throws at the
 * first value that breaks a rule. Each value travels as a Place, which pairs it with its path, so
 * a reader only states what it expects and the error says where. parseLevel fills one LevelSets
 * from the grid, the goal, the colours and props, and then the tutorial steps. A key left out
 * keeps its default where the reader tests the Place or the reading method accepts null; elsewhere
 * it is an error.
 */
#include "rules/LevelFile.h"

#include "core/Json.h"
#include "rules/Cell.h"
#include "rules/ColorDraw.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace zizovu::rules {
namespace {

/// Far beyond any real level, and small enough that no sum of them overflows.
constexpr int largest_side = 32;
constexpr int largest_number = 100'000'000;
constexpr int longest_pause = 3600;

/// A value of a file that knows where it stands, so that it can say what is wrong with it.
class Place {
public:
    // Only the path is owned. The value and the file label are borrowed and have to outlive the
    // Place and those made from it.
    Place(const Json& value, std::string_view file, std::string path = {})
        : value_(value), file_(file), path_(std::move(path))
    {
    }

    // False for null, which is also how an absent key reads. The pattern `if (const auto place =
    // root[key])` therefore leaves a default untouched when the key is left out.
    explicit operator bool() const { return !value_.is_null(); }

    [[noreturn]] void fail(std::string_view fault) const
    {
        // With a path this reads like "a.json: grid[2]: expected a text"; at the root, the path
        // and its colon drop out.
        throw LevelFileError(fmt::format("{}: {}{}{}", file_, path_, path_.empty() ? "" : ": ", fault));
    }

    Place operator[](std::string_view key) const
    {
        // A null value is refused here too, so an optional object has to be tested before a key is
        // looked up in it.
        expect(value_.is_object(), "an object");
        return {json::field(value_, key), file_, fmt::format("{}{}{}", path_, path_.empty() ? "" : ".", key)};
    }

    /// An absent list has no items.
    std::vector<Place> items() const
    {
        expect(value_.is_array() || value_.is_null(), "a list");
        std::vector<Place> items;
        // Iterating over null makes no rounds. The size before each insertion is the item's index,
        // so paths count from 0.
        for (const auto& item : value_)
            items.emplace_back(item, file_, fmt::format("{}[{}]", path_, items.size()));
        return items;
    }

    int integer(int low = 0, int high = largest_number) const
    {
        // The type test comes first because within() converts to double, which throws the JSON
        // library's own error for a value that is no number. A fraction is refused, and so is 3.0.
        expect(value_.is_number_integer() && within(low, high), fmt::format("a whole number from {} to {}", low, high));
        return value_.get<int>();
    }

    double number(int low = -largest_number, int high = largest_number) const
    {
        expect(value_.is_number() && within(low, high), fmt::format("a number from {} to {}", low, high));
        return value_.get<double>();
    }

    bool flag(bool absent = false) const
    {
        // Null takes the default, but 0, 1 or "true" in quotes is refused.
        expect(value_.is_boolean() || value_.is_null(), "true or false");
        return *this ? value_.get<bool>() : absent;
    }

    std::string text() const
    {
        expect(value_.is_string(), "a text");
        return value_.get<std::string>();
    }

private:
    // Compares as double, so 5'000'000'000 is refused by its real size before integer() narrows it
    // to int.
    bool within(int low, int high) const { return value_.get<double>() >= low && value_.get<double>() <= high; }

    void expect(bool holds, std::string_view what) const
    {
        if (!holds)
            fail(fmt::format("expected {}", what));
    }

    const Json& value_;
    std::string_view file_;
    std::string path_;
};

Json parseWhole(std::string_view text, std::string_view file)
{
    std::string error;
    auto root = json::parse(text, &error);
    // The root serves here only to carry the file name into the message; the parse has already
    // failed.
    if (!error.empty())
        Place(root, file).fail(error);
    return root;
}

/// Words missing at the end of a line are holes.
std::vector<CellCode> readGridLine(const Place& line, int columns)
{
    std::vector<CellCode> codes;
    std::istringstream words(line.text());
    for (std::string word; words >> word;) {
        const auto code = parseCellWord(word);
        // Columns are counted from 1: a bad third word finds two codes stored and is reported as
        // column 3.
        if (!code)
            line.fail(fmt::format("column {}: \"{}\" is no cell code", codes.size() + 1, word));
        codes.push_back(*code);
    }
    if (std::ssize(codes) > columns)
        line.fail(fmt::format("{} words on a board of {} columns", codes.size(), columns));
    // With 5 columns, a line of 3 words gains two empty codes at its right end. Longer lines have
    // already failed, so nothing is cut off.
    codes.resize(columns);
    return codes;
}

/// Whether the board makes a piece from this code that can join a group. A random colour is as good as any.
bool holdsColouredPiece(CellCode code)
{
    // A fixed seed and a list holding only colour 1 give the same answer on every load.
    Random random(0);
    ColorDraw colors({1}, 0, random);
    const auto cell = code > 0 ? Cell::fromCode(code, colors) : std::nullopt;
    return cell && cell->color > 0;
}

void readGrid(const Place& root, LevelSets& level)
{
    // Both sizes are required, since null is no whole number. The column count has to be known
    // before the grid lines are read, because they are padded to it.
    level.row = root["row"].integer(1, largest_side);
    level.col = root["col"].integer(1, largest_side);
    for (const auto& line : root["grid"].items())
        level.grid.push_back(readGridLine(line, level.col));
    // Missing lines are not filled in as missing words are. A grid left out counts 0 lines and
    // fails here, as a board has at least one row.
    if (std::ssize(level.grid) != level.row)
        root["grid"].fail(fmt::format("{} lines on a board of {} rows", level.grid.size(), level.row));
    // Only a birth slot makes pieces, so without one and without a coloured piece the board could only be quit.
    const auto bringsColour = [](CellCode code) { return holdsColouredPiece(code) || (code > 0 && (code & F_B)); };
    if (std::ranges::none_of(level.grid, [&](const auto& line) { return std::ranges::any_of(line, bringsColour); }))
        root["grid"].fail("no piece on it has a colour and no slot makes one, so no tap can ever pop");
}

void readGoal(const Place& root, LevelSets& level)
{
    // This key is required, unlike the others read here. The range check before the cast keeps the
    // number between the two named modes.
    level.game_mode = static_cast<GameMode>(root["game_mode"].integer(game_mode_score, game_mode_activityA));
    if (const auto seconds = root["game_time"])
        level.game_time = seconds.number(0);
    // Each key is paired with the field it fills. An absent key leaves that field's default, such
    // as 10 for game_step.
    for (const auto& [key, value] : {std::pair{"game_step", &level.game_step},
                                     {"win_score", &level.win_score},
                                     {"win_target", &level.win_target},
                                     {"win_clean", &level.win_clean},
                                     {"add_step", &level.add_step}}) {
        if (const auto place = root[key])
            *value = place.integer();
    }
    for (const auto& threshold : root["star_score"].items())
        level.star_score.push_back(threshold.integer());
}

void readColorsAndProps(const Place& root, LevelSets& level)
{
    for (const auto& color : root["color_list"].items())
        level.color_list.push_back(color.integer(1, color_count));
    // A list left out and an empty one differ: the first leaves color_list empty, which keeps the
    // previous board's colours, while a written [] is refused.
    if (root["color_list"] && level.color_list.empty())
        root["color_list"].fail("expected at least one colour");

    // Items beyond the bar's places are ignored, and a null leaves its place empty: [1, null, 3]
    // fills the first and third places.
    const auto props = root["prop_list"].items();
    for (std::size_t index = 0; index < std::min(props.size(), level.prop_list.size()); ++index) {
        if (props[index])
            level.prop_list[index] = static_cast<PropType>(props[index].integer(prop_type_once, prop_type_all));
    }
}

Vec2 readPoint(const Place& point, Vec2 absent)
{
    // Without this test, looking up "x" in an absent point would throw. Each coordinate then falls
    // back separately: {"x": 10} with a default of (240, 400) gives (10, 400).
    if (!point)
        return absent;
    return {point["x"] ? point["x"].number() : absent.x, point["y"] ? point["y"].number() : absent.y};
}

GuideStep readGuideStep(const Place& place)
{
    GuideStep step;
    if (const auto txt = place["txt"])
        step.txt = txt.text();
    if (const auto seconds = place["next_time"])
        step.next_time = seconds.number(0, longest_pause);
    step.offset = readPoint(place["offset"], step.offset);
    step.hand_enable = place["hand_enable"].flag();
    step.hand_pos = readPoint(place["hand_pos"], step.hand_pos);
    step.touch_next = place["touch_next"].flag();
    // This flag is true by default, so the step's own value is passed as the fallback instead of
    // false.
    step.move_event = place["move_event"].flag(step.move_event);

    for (const auto& window : place["hollow_rect"].items()) {
        const Rect rect{{window["x"].number(), window["y"].number()},
                        {window["width"].number(0), window["height"].number(0)}};
        step.hollow_rect.push_back({rect, window["lock"].flag()});
    }
    for (const auto& window : place["hollow_cell"].items()) {
        const Position position{window["col"].integer(1, largest_side), window["row"].integer(1, largest_side)};
        step.hollow_cell.push_back({position, window["lock"].flag()});
    }

    const auto locked = [](const auto& window) { return window.lock; };
    // all_of holds for an empty list, so a step with no windows and no touch_next is refused as
    // well. One unlocked window of either kind is enough.
    if (!step.touch_next && std::ranges::all_of(step.hollow_rect, locked) &&
        std::ranges::all_of(step.hollow_cell, locked))
        place.fail("no touch can end this step");
    return step;
}

} // namespace

LevelSets parseLevel(std::string_view text, std::string_view file)
{
    // Kept in a named local because root and each Place below it refer into it.
    const auto content = parseWhole(text, file);
    const Place root(content, file);
    LevelSets level;
    readGrid(root, level);
    readGoal(root, level);
    readColorsAndProps(root, level);
    for (const auto& step : root["guide_list"].items())
        level.guide_list.push_back(readGuideStep(step));
    return level;
}

std::vector<LevelEntry> parseLevelList(std::string_view text, std::string_view file)
{
    const auto content = parseWhole(text, file);
    std::vector<LevelEntry> entries;
    for (const auto& entry : Place(content, file).items()) {
        // Ids have to rise strictly: after id 7 the next entry needs at least 8, so duplicates and
        // entries out of order fail. The first may be 0.
        const int lowest_id = entries.empty() ? 0 : entries.back().level_id + 1;
        entries.push_back(
            {entry["file_name"].text(), entry["level_id"].integer(lowest_id), entry["scene_id"].integer()});
    }
    // A document that is just null has no items and also ends here.
    if (entries.empty())
        Place(content, file).fail("expected at least one level");
    return entries;
}

} // namespace zizovu::rules
