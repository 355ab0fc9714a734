#pragma once

#include <cstdint>
#include <vector>

namespace zizovu::rules {

struct PetGifts {
    int level = 1; ///< A full power bar summons a special one level higher.
    int step = 0;
    double time = 0;
    double power = 0; ///< Added to the charge rate of 1.
    double score = 0; ///< The share of each credit that is added again.
};

struct Boosters {
    int step = 0;
    double time = 0;
    double score = 0; ///< Added to the score rate of 1.
};

/// What the server allows a contest game in red packets.
struct ContestAwards {
    int awart_rate_one = 0; ///< The chance for each spawned piece is this in `awart_rete_all`.
    int awart_rete_all = 0;
    int awart_max_count = 0;
};

/// What one level run hands on to the next. The defaults are those of a game just started.
struct Carryover {
    double cell_speed = 300;
    std::vector<int> color_list{1, 2, 3, 4}; ///< For a level that names none.
};

struct RunSetup {
    std::uint64_t seed = 0;
    int attempt = 1; ///< The level's recorded attempts and this one.
    PetGifts pet;
    Boosters boosters;
    ContestAwards awards;
    Carryover carryover;
};

} // namespace zizovu::rules
