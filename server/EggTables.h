#pragma once

#include "core/Clock.h"

#include <array>
#include <vector>

namespace zizovu {
class Random;
class SearchPath;
} // namespace zizovu

namespace zizovu::server {

/// What the hatchery's rules take from the game's tables. Levels and types count from 1.
class EggTables {
public:
    /// Throws when a table is missing or faulty.
    explicit EggTables(const SearchPath& path);

    int topLevel() const { return static_cast<int>(daily_caps_.size()); }
    int topType() const { return static_cast<int>(eggs_.size()); }
    int can_open_times(int lv) const { return daily_caps_.at(lv - 1); }
    Time ripe_need_time(int egg_type) const { return eggs_.at(egg_type - 1).ripe_need_time; }

    /// The type of the pet in such an egg.
    int drawPet(int egg_type, Random& random) const;

private:
    /// The keys of an egg's `open_list`, for the pet levels from 1 up.
    static constexpr std::array grades = {"C", "B", "A", "S"};

    struct Egg {
        Time ripe_need_time;
        std::array<int, grades.size()> weights;
    };

    std::vector<int> daily_caps_;
    std::vector<Egg> eggs_;
    std::array<std::vector<int>, grades.size()> pets_of_grade_;
};

} // namespace zizovu::server
