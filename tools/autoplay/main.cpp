/*
 * Command line front end: it reads the options, picks levels from a catalogue, has the bot play
 * each one and prints a table row or a JSON line as soon as that level is done. The same set-up,
 * seed included, serves every level, so game number n starts from the same seed on each. The exit
 * status is 0 only when every chosen level could be read and nothing was thrown; a level that
 * cannot be read does not stop the others.
 */
#include "autoplay/Tally.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/SearchPath.h"
#include "core/Text.h"
#include "rules/LevelCatalogue.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using namespace zizovu;

constexpr rules::Boosters all_boosters{.step = 10, .time = 10, .score = 0.5};

struct Options {
    std::string levels = "1-85";
    int games = 100;
    int attempt = 3;
    int pet = 1;
    bool boosters = false;
    std::uint64_t seed = 1;
    std::string scene;
    bool json = false;
};

/// The listed levels that a text such as "1-10,12" names.
std::vector<int> chosenLevels(const std::string& ranges, const rules::LevelCatalogue& catalogue)
{
    std::vector<int> ids;
    for (const auto& range : split(ranges, ',')) {
        const auto dash = range.find('-');
        const auto first = toInteger(range.substr(0, dash));
        // Without a dash the single number is both ends, so "12" means 12 to 12.
        const auto last = dash == std::string::npos ? first : toInteger(range.substr(dash + 1));
        const auto before = ids.size();
        for (const auto& entry : catalogue.level_list()) {
            // Text that is not a number and a range the wrong way round, such as "10-1", match
            // nothing and so end in the error below. Ids follow the order of the text, and
            // overlapping ranges list a level twice.
            if (first && last && entry.level_id >= *first && entry.level_id <= *last)
                ids.push_back(entry.level_id);
        }
        if (ids.size() == before)
            throw std::runtime_error(fmt::format("--levels: \"{}\" names no level", range));
    }
    return ids;
}

rules::PetGifts petGifts(int type)
{
    const auto table = json::parse(SearchPath::shipped().read("tables/Pet_Sets.json").value_or(""));
    // Types count from 1, so type 3 is the row at index 2. Only the upper end is tested here; the
    // option's own check keeps out 0 and negative numbers.
    if (!table.is_array() || type > std::ssize(table))
        throw std::runtime_error(fmt::format("--pet: the pet table has no type {}", type));
    const auto& row = table[type - 1];
    // Looks through the row's three slots for the first that holds this type of gift. A pet
    // without it gets 0, which is why the fallback below is a double like the value found.
    const auto gift = [&row](int gift_type) {
        for (const auto* slot : {"01", "02", "03"}) {
            if (json::integer(row, fmt::format("gift_type_{}", slot)) == gift_type)
                return json::number(row, fmt::format("gift_num_{}", slot)).value_or(0);
        }
        return 0.0;
    };
    // The order of these values must match the order of the fields in PetGifts.
    return {json::integer(row, "lv").value_or(1), static_cast<int>(gift(1)), gift(2), gift(3), gift(4)};
}

void printJson(int level_id, const bot::Tally& tally)
{
    // The ordered type keeps the keys as they are written here; a plain json object would sort
    // them.
    const nlohmann::ordered_json line{{"level_id", level_id},
                                      {"games", tally.games},
                                      {"wins", tally.wins},
                                      {"stars", tally.stars},
                                      {"median_score", tally.median_score},
                                      {"reshuffles", tally.reshuffles},
                                      {"stalls", tally.stalls},
                                      {"dead_ends", tally.dead_ends},
                                      {"median_moves_left", tally.median_moves_left}};
    fmt::print("{}\n", line.dump());
}

// Shared by the heading and the rows, so that the columns line up. Both calls must pass nine
// values, and a new column has to be added to both.
constexpr std::string_view table_line = "{:>5} {:>6} {:>5} {:>16} {:>12} {:>10} {:>10} {:>9} {:>6}\n";

void printLine(int level_id, const bot::Tally& tally)
{
    fmt::print(table_line, level_id, tally.games, tally.wins, fmt::format("{}", fmt::join(tally.stars, "/")),
               tally.median_score, tally.median_moves_left, tally.reshuffles, tally.dead_ends, tally.stalls);
}

/// False when a level could not be read.
bool play(const Options& options)
{
    // Another catalogue folder need not have a list of its own.
    const auto read = [&options](const std::string& file) {
        const auto own = options.scene.empty() ? std::nullopt : loadTextFile(Path(options.scene) / file);
        // With a folder of its own, only the level list falls back to the shipped one. Any other
        // file missing there is reported as missing, so a shipped level is never played in its
        // place.
        return own || (!options.scene.empty() && file != "level_list.json") ? own : SearchPath::shipped().read(file);
    };
    const Log log;
    const rules::LevelCatalogue catalogue(read, log);
    const auto level_ids = chosenLevels(options.levels, catalogue);
    const rules::RunSetup setup{.seed = options.seed,
                                .attempt = options.attempt,
                                .pet = petGifts(options.pet),
                                .boosters = options.boosters ? all_boosters : rules::Boosters{}};

    if (!options.json)
        fmt::print(table_line, "level", "games", "wins", "stars 0/1/2/3", "median score", "moves left", "reshuffles",
                   "dead ends", "stalls");
    bool all_read = true;
    for (const int level_id : level_ids) {
        // Both printers take the same arguments, so the choice between them is a plain function
        // pointer.
        if (const auto* level = catalogue.load_level_of_id(level_id))
            (options.json ? printJson : printLine)(level_id, bot::playGames(*level, setup, options.games));
        else
            all_read = false;
    }
    return all_read;
}

} // namespace

int main(int count, char** arguments)
{
    Options options;
    CLI::App app("Plays levels with a bot and prints how it fared.");
    // Must come before the options are added, since each takes over these defaults when it is
    // created. It makes the help text show the values set in Options.
    app.option_defaults()->always_capture_default();
    app.add_option("--levels", options.levels, "Level ids and ranges, separated by commas");
    app.add_option("--games", options.games, "Games for each level")->check(CLI::PositiveNumber);
    app.add_option("--attempt", options.attempt, "A first attempt is dealt its colours in order")
        ->check(CLI::PositiveNumber);
    app.add_option("--pet", options.pet, "The pet's type")->check(CLI::PositiveNumber);
    app.add_flag("--boosters", options.boosters, "Start with every booster");
    app.add_option("--seed", options.seed, "The same seed gives the same games");
    app.add_option("--scene", options.scene, "Another catalogue folder")->check(CLI::ExistingDirectory);
    app.add_flag("--json", options.json, "One line of JSON for each level");
    // This macro returns from main by itself, after a bad argument as well as after --help.
    CLI11_PARSE(app, count, arguments);

    try {
        return play(options) ? 0 : 1;
    } catch (const std::exception& error) {
        // Errors go to stderr, which keeps them out of the JSON lines on stdout.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
