#pragma once

#include "client/player/Awards.h"

#include <array>

namespace zizovu {

/// One draw of the four chests.
class Lottery {
public:
    static constexpr int chest_count = 4;

    /// Draws from Lottery_Sets, which gives each prize's chance in the picked chest and in the others.
    explicit Lottery(Player& player);

    /// The picked chest's first.
    const std::array<AwardItem, chest_count>& prizes() const { return prizes_; }
    /// In diamonds: what the other chests' prizes are worth.
    int priceOfAll() const;

    void takePicked();
    /// False when the player is short of diamonds.
    bool takeAll();

private:
    Player& player_;
    std::array<AwardItem, chest_count> prizes_;
};

} // namespace zizovu
