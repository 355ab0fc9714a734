#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zizovu {

class Player;

constexpr double pet_reveal_seconds = 4;

enum class AwardCategory { unknown, resource, prop, pet };

/// The types of `AwardCategory::resource`.
enum AwardResource { award_power = 1, award_money, award_s_token };
/// The type of `AwardCategory::pet` that leaves the pet to chance.
constexpr int award_random_pet = 0;

struct AwardItem {
    AwardCategory id = AwardCategory::unknown;
    int type = 0;
    int num = 1;

    bool operator==(const AwardItem&) const = default;
};

/// "1_2_160;1_3_1" holds two items.
std::vector<std::string> get_award_str_array(std::string_view award_str);
/// From "category_type_count", where the count may be left out. An item that makes no sense is `unknown`.
AwardItem get_award_item_data(std::string_view item_text);
/// The two above together.
std::vector<AwardItem> awardItems(std::string_view award_str);

/// Grants, names and values the goods that award strings stand for.
class Awards {
public:
    explicit Awards(Player& player) : player_(player) {}

    /// Both answer how many seconds the longest animation they started lasts.
    double set_award_strs(std::string_view award_str);
    double receive_award_item(const AwardItem& item);

    std::string get_award_name(const AwardItem& item) const;
    /// Each name is followed by a blank.
    std::string get_award_names(std::string_view award_str) const;
    /// The value in diamonds.
    int get_award_money(const AwardItem& item) const;

private:
    double receivePet(const AwardItem& item);

    Player& player_;
};

} // namespace zizovu
