/*
 * Loads the level, pet and egg tables and draws the pet that an egg holds, first its grade by
 * weight, then a pet within that grade. The constructor reads pets before eggs, because each egg's
 * shares are checked against the pets found. A fault in a table leaves as an exception that names
 * its file.
 */
#include "server/EggTables.h"

#include "core/Json.h"
#include "core/Random.h"
#include "core/SearchPath.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace zizovu::server {
namespace {

constexpr int weight_of_certainty = 10000;

template <class ReadRow>
void readTable(const SearchPath& path, std::string_view name, ReadRow readRow)
{
    const auto file = fmt::format("tables/{}.json", name);
    try {
        const auto table = Json::parse(path.read(file).value_or("[]"));
        if (table.empty())
            throw std::runtime_error("missing or empty");
        for (const auto& row : table)
            readRow(row);
    } catch (const std::exception& fault) {
        throw std::runtime_error(fmt::format("{}: {}", file, fault.what()));
    }
}

} // namespace

EggTables::EggTables(const SearchPath& path)
{
    readTable(path, "EggLvData", [this](const Json& row) { daily_caps_.push_back(row.at("can_open_times")); });

    // type counts all rows, even those whose lv is beyond the grades, to stay the row's number
    // from 1. An lv of 0 wraps in lv - 1, and at() throws.
    readTable(path, "Pet_Sets", [this, type = 0](const Json& row) mutable {
        ++type;
        if (const std::size_t lv = row.at("lv"); lv <= grades.size())
            pets_of_grade_.at(lv - 1).push_back(type);
    });

    readTable(path, "Egg_Sets", [this](const Json& row) {
        Egg egg{.ripe_need_time = row.at("ripe_need_time")};
        for (std::size_t grade = 0; grade < grades.size(); ++grade) {
            const double share = row.at("open_list").at(grades[grade]);
            egg.weights[grade] = static_cast<int>(std::lround(share * weight_of_certainty));
            if (share > 0 && pets_of_grade_[grade].empty())
                throw std::runtime_error(fmt::format("there is no pet of grade {}", grades[grade]));
        }
        // Whole numbers compare exactly: 0.7, 0.2 and 0.1 give 7000 + 2000 + 1000. Three shares of
        // 0.3333 give 9999 and are refused.
        if (std::reduce(egg.weights.begin(), egg.weights.end()) != weight_of_certainty)
            throw std::runtime_error("the shares of an open_list must sum to 1");
        eggs_.push_back(egg);
    });
}

int EggTables::drawPet(int egg_type, Random& random) const
{
    const auto grade = random.random_value(eggs_.at(egg_type - 1).weights, weight_of_certainty);
    // The constructor refused tables where a grade with a share has no pet.
    return random.pick(pets_of_grade_[grade.value()]);
}

} // namespace zizovu::server
