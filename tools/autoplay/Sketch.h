#pragma once

#include "rules/Chessboard.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zizovu::bot {

/// The board as a player pictures it when thinking a move ahead: only what can be seen, pieces falling straight down,
/// new ones of no known colour. Cheap to copy. Places are numbered in position order.
class Sketch {
public:
    struct Piece {
        rules::CellType type = rules::CellType::gem;
        std::int8_t color = 0;
        std::int8_t count = 0;
        bool present = false;
        bool can_move = true;

        bool is(rules::CellType kind) const { return present && type == kind; }
        bool isObstacle() const { return is(rules::CellType::stone) || is(rules::CellType::wall); }
        bool isBomb() const { return is(rules::CellType::bomb) || is(rules::CellType::fixed_bomb); }
        bool isCollected() const { return is(rules::CellType::bird) || is(rules::CellType::award); }
    };
    struct Place {
        bool slot = false;
        bool birth = false;
        bool exit = false;
        std::int8_t fence = 0;
        Piece piece;
    };
    using Indices = std::span<const int>;

    explicit Sketch(const rules::Chessboard& board);

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    int size() const { return static_cast<int>(places_.size()); }
    const Place& operator[](int index) const { return places_[index]; }
    rules::Position positionOf(int index) const { return {index / rows_ + 1, index % rows_ + 1}; }
    /// Roughly what the moves played on the sketch have scored.
    int points() const { return points_; }

    /// Calls `visit(members)` for every group that a tap would pop, with the pieces that would go.
    template <class Visit>
    void forEachGroup(Visit visit) const
    {
        std::vector<char> seen(places_.size());
        std::vector<int> members;
        members.reserve(places_.size());
        for (int index = 0; index < size(); ++index) {
            if (!seen[index] && findGroup(index, seen, members))
                visit(Indices(members));
        }
    }

    /// Plays a whole turn. A large group leaves a special of that level where it was tapped.
    void play(Indices group, int tapped, int special_level);

private:
    template <class Visit>
    void forEachSide(int index, Visit visit) const
    {
        const int row = index % rows_;
        if (row + 1 < rows_)
            visit(index + 1);
        if (row > 0)
            visit(index - 1);
        if (index + rows_ < size())
            visit(index + rows_);
        if (index >= rows_)
            visit(index - rows_);
    }

    bool findGroup(int start, std::vector<char>& seen, std::vector<int>& members) const;
    void hit(int index, int points);
    void fire(int centre, int level);
    void tickBombs();
    void settle();

    int cols_;
    int rows_;
    std::vector<Place> places_;
    int points_ = 0;
};

} // namespace zizovu::bot
