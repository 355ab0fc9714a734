#pragma once

#include "client/play/board/BoardView.h"

namespace zizovu {

class Audio;

/// A special from its summoning to its blast.
class SkillEffects {
public:
    /// `overlay` lies over the whole level, in the play area's coordinates.
    SkillEffects(BoardView& board, Node& overlay, Audio& audio) : board_(board), overlay_(overlay), audio_(audio) {}

    /// Its icon flies from the pet to its slot, where it then grows.
    void summon(const rules::Cell& special, double flight_seconds);
    /// Lights up the places that the skill is about to hit.
    void play_anim(const rules::Cell& special, rules::EffectType skill);
    void blast(const rules::Cell& centre, rules::EffectType skill);

private:
    BoardView& board_;
    Node& overlay_;
    Audio& audio_;
};

} // namespace zizovu
