#pragma once

#include "client/play/board/BoardView.h"
#include "engine/Label.h"

namespace zizovu {

class Audio;

/// What is seen and heard when pieces and fences break, and the points that they bring.
class BoardEffects {
public:
    /// `overlay` lies over the whole level, in the play area's coordinates.
    BoardEffects(BoardView& board, Node& overlay, Audio& audio) : board_(board), overlay_(overlay), audio_(audio) {}

    /// The removal look of any piece but a bird.
    void burst(const rules::Cell& cell);
    /// Chips fly off a stone or a wall.
    void chip(const rules::Cell& cell);
    void cutFence(const rules::Frame& frame);
    void explode(const rules::Cell& bomb);
    /// The bird leaves the board for a point of the play area.
    void flyBird(const rules::Cell& bird, Vec2 target, std::function<void()> arrived);

    Label& floatScore(double points, Vec2 at);
    /// The pet's shares come many at a time and all at one spot, so those that would cover each other are summed.
    void floatPetScore(double points);

    void sendBonusLight(Vec2 from, const rules::Cell& target);
    void landBonusLight(const rules::Cell& target);

private:
    void playOnce(std::string_view animation, std::string_view movement, Vec2 at, int z);
    void emit(std::string_view particles, Vec2 at, int z);

    BoardView& board_;
    Node& overlay_;
    Audio& audio_;
    Weak<Label> pet_score_;
    double pet_points_ = 0;
};

} // namespace zizovu
