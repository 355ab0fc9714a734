#pragma once

#include "base/services/Table.h"
#include "client/player/Claims.h"
#include "core/Clock.h"

#include <array>
#include <functional>

namespace zizovu {

class Player;

constexpr int egg_slot_count = 4;

struct EggSlot {
    int type = 0;
    /// The server's second at which the egg is ripe.
    Time end_time = 0;
    bool enable = false;
};

/// The hatchery as the server last told it.
struct UserEggs {
    int lv = 1;
    int today_open = 0;
    /// Slot 1 first.
    std::array<EggSlot, egg_slot_count> slots;

    static UserEggs read(const Json& user_eggs);
};

/// A row of Egg_Sets. An egg's type is its row's number.
struct EggData {
    std::string display = "dd1.png";
    Time ripe_need_time = 0;
    int acc_need_diamond = 0;
    int lv_need_diamond = 0;

    static EggData read(const Json& row);
};

/// A row of EggLvData. The defaults stand for a level that has none.
struct EggLevel {
    int can_open_times = 3;
    int lv_up_need = 10'000'000;

    static EggLevel read(const Json& row);
};

/// The hatchery. The server owns it; this is its last word, and the way to ask it for changes. Slots count from 1.
class Eggs {
public:
    /// What became of a request. By then the new state, a hatched pet and a refund have all reached the player.
    struct Outcome {
        bool success = false;
        std::optional<int> pet_type;
    };
    using Done = std::function<void(const Outcome&)>;

    explicit Eggs(Player& player);

    /// A hatchery that is still unknown reads as level 1 with every slot closed.
    UserEggs state() const { return user_eggs.value_or(UserEggs{}); }
    EggSlot slot(int number) const { return state().slots.at(number - 1); }
    EggData eggIn(int number) const;
    Time secondsLeft(int number) const { return slot(number).end_time - srv_time.value_or(0); }
    bool isRipe(int number) const { return secondsLeft(number) <= 0; }
    bool isTopType(int number) const { return slot(number).type >= std::ssize(egg_sets_.rows()); }
    /// For the map's badge: an open slot's egg has been ripe for a second or more.
    bool hasRipeEgg() const;

    /// The defaults for a level that the table lacks.
    EggLevel level() const;
    /// Null for a level that the table lacks.
    const EggLevel* levelRow() const { return levels_.row(state().lv); }
    /// Null at the top level.
    const EggLevel* nextLevel() const { return isTopLevel() ? nullptr : levels_.row(state().lv + 1); }
    bool isTopLevel() const { return state().lv >= std::ssize(levels_.rows()); }
    bool mayHatchToday() const { return state().today_open < level().can_open_times; }

    /// False, and nothing is sent, for a guest.
    bool get_user_eggs_data(Done done, std::string tag = {});
    void open_egg(int number, Done done);

    /// These take `price` first; they are false, and send nothing, when the player cannot pay it. A refusal gives it
    /// back. Without an answer the server may have acted: the request is asked again until the server tells, and the
    /// price is given back only if it refused.
    bool lv_up_egg(int number, int price, Done done);
    bool acc_egg(int number, int price, Done done);
    bool egg_lv_up(int price, Done done);

    /// Both are unknown until the hatchery is first opened in a run.
    std::optional<UserEggs> user_eggs;
    /// The server's clock. It runs only while the hatchery is open.
    std::optional<Time> srv_time;

private:
    bool act(const Json& request, ClaimGoods goods, Done done);
    Outcome adopt(const Json& reply);

    Player& player_;
    Table<EggData> egg_sets_;
    Table<EggLevel> levels_;
};

} // namespace zizovu
