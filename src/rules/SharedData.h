#pragma once

#include "rules/CellCode.h"

#include <array>
#include <cstddef>

namespace zizovu::rules {

/// What has been taken off the board in this run.
class SharedData {
public:
    /// Accepted removals of that kind. The contest starts the birds anew each round.
    int& cells(CellType type) { return cells_[static_cast<std::size_t>(type)]; }
    int cells(CellType type) const { return cells_[static_cast<std::size_t>(type)]; }

    int birds() const { return cells(CellType::bird); }
    int awards() const { return cells(CellType::award); }

    /// Slots whose last fence layer went.
    int fences() const { return fences_; }
    void countFence() { ++fences_; }

private:
    std::array<int, static_cast<std::size_t>(CellType::award) + 1> cells_{};
    int fences_ = 0;
};

} // namespace zizovu::rules
