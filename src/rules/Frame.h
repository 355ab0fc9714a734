#pragma once

#include "rules/CellCode.h"
#include "rules/Position.h"

namespace zizovu::rules {

/// A slot: a position of the board in which a piece can stand.
struct Frame {
    Frame(CellCode code, Position position)
        : position(position), fence(code & F_BK2  ? 2
                                    : code & F_BK ? 1
                                                  : 0),
          birth(code & F_B), exit(!birth && (code & F_E))
    {
    }

    Position position;
    int fence;                ///< Layers left.
    bool birth;               ///< New pieces enter here.
    bool exit;                ///< Birds and awards are collected here.
    bool audio_enable = true; ///< False for good once a special's pattern has cut the fence.
};

} // namespace zizovu::rules
