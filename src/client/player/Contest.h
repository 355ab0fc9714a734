#pragma once

#include "client/player/Rankings.h"
#include "rules/RunSetup.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace zizovu {

class Player;

/// The only kind of contest that is held.
constexpr int contest_mode = 1;
constexpr int contest_level_id = 10000;

/// One period of a contest, as the server numbers them. It is not one of the rounds within a game.
struct ContestRound {
    int mode = contest_mode;
    int round = 1;

    /// Names the round's own record and its two ranking lists.
    std::string key() const;
};

struct ActivityInfo {
    int mode = contest_mode;
    int round = 0;
    bool enable = false; ///< Games can be started.
    bool show = false;   ///< The map shows the way in.
};

/// The player's own games of one round.
struct ActivityRecode {
    int level = 0; ///< The most rounds reached in one game.
    int score = 0; ///< The best game's.
    int medal = 0; ///< Of all games together.
    int count = 0;

    bool operator==(const ActivityRecode&) const = default;
};

/// What one finished game achieved.
struct ContestGame {
    int level = 0;
    int score = 0;
    int medal = 0;
    int award_count = 0; ///< Red packets collected.
};

/// The contest as the server runs it. What it has learnt lasts for the run.
class Contest {
public:
    using InfoCallback = std::function<void(const ActivityInfo&)>;
    /// Gets nothing when the server has not started a game.
    using StartCallback = std::function<void(std::optional<rules::ContestAwards>)>;

    explicit Contest(Player& player) : player_(player) {}

    /// Calls back at once when the info is known, and never when the request fails. False for a guest.
    bool getActvityInfo(int mode, InfoCallback callback);
    bool checkActvityEnable(int mode) const;
    std::optional<int> getActvityRound(int mode) const;
    /// Whether one of the tasks that earn a free S-ticket is still open.
    bool checkActivityRemind() const;

    /// Asks for a game, and shows the reason for a refusal. It takes no ticket.
    void startActivity(ContestRound round, StartCallback callback);
    /// Adds the game to the own record and reports it, once. False, and nothing changes, for a guest.
    bool uploadActvity(ContestRound round, const ContestGame& game);
    ActivityRecode get_self_recode(ContestRound round) const;
    /// The round's list with the own row ranked in and on top: at once when it is cached.
    void loadRanking(RankingScope scope, ContestRound round, Rankings::OnList on_list);

private:
    Player& player_;
    std::map<int, ActivityInfo> infos_;
    std::map<std::string, ActivityRecode> self_recodes_;
};

} // namespace zizovu
