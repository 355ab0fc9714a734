#pragma once

#include "core/Json.h"

#include <vector>

namespace zizovu {

enum GiftType { gift_type_step = 1, gift_type_time, gift_type_power, gift_type_score };

struct PetGift {
    GiftType type;
    double num;
};

/// A row of Pet_Sets. A pet's type is its row's number.
struct PetData {
    std::string name;
    std::string img;
    int lv = 1;
    /// In the order of the row's slots.
    std::vector<PetGift> gifts;
    int next_exp = 0;
    /// The next type of the same line; 0 at its end.
    int upgrade_id = 0;

    static PetData read(const Json& row);
    /// 0 without a gift of that type.
    double gift(GiftType type) const;
};

/// One of the player's pets, joined to its row.
struct Pet {
    int id;
    int type;
    const PetData* data;

    int get_type() const { return type; }
    int get_lv() const { return data->lv; }
    int next_exp() const { return data->next_exp; }

    /// Extra moves.
    int get_gift_step() const { return static_cast<int>(data->gift(gift_type_step)); }
    /// Extra seconds.
    int get_gift_time() const { return static_cast<int>(data->gift(gift_type_time)); }
    /// Added to the power bar's charge rate of 1.
    double get_gift_power() const { return data->gift(gift_type_power); }
    /// The share of extra score.
    double get_gift_score() const { return data->gift(gift_type_score); }
};

} // namespace zizovu
