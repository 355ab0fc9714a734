#pragma once

#include "engine/Sprite.h"

namespace zizovu {

class Audio;

/// The big words over the board. Each removes itself.
class Banners {
public:
    Banners(Node& overlay, Audio& audio) : overlay_(overlay), audio_(audio) {}

    /// For a large group; `grade` runs from 1 to 5.
    void praise(int grade);
    void stuck();
    void won();
    void nextRound(int round);
    void bonusTime();

private:
    /// At scale 0.
    Sprite& add(std::string_view picture, Vec2 at, int z);

    Node& overlay_;
    Audio& audio_;
};

} // namespace zizovu
