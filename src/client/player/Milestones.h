#pragma once

#include "base/services/Table.h"

namespace zizovu {

class Player;

/// A row of Award_Sets.
struct Milestone {
    /// The total of stars that it takes.
    int star = 0;
    std::string award_data;

    static Milestone read(const Json& row);
};

/// The ladder of rewards for stars, claimed one at a time and in order.
class Milestones {
public:
    explicit Milestones(Player& player);

    /// The one to claim next or, when all are claimed, the last. Null only for an empty table.
    const Milestone* current() const;

    /// Whether there is one to claim, and its stars are reached.
    bool check() const;

    /// Grants it and answers how many seconds the grant's animation lasts; nothing when `check` fails.
    std::optional<double> claim();

private:
    const Milestone* next() const;

    Player& player_;
    Table<Milestone> award_sets_;
};

} // namespace zizovu
