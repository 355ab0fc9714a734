/*
 * Shows a round's world and friends rankings in two tabs over a shared pool of row layouts. A
 * click reaches `resetTagPanel`, which shows the tab and has `setUpList` request its ranking on
 * the first visit; `showList` fills the list when the answer arrives. `current_` names the last
 * tab that could be set up, and `set_up_` those already requested.
 */
#include "client/contest/RoundRankings.h"

#include "client/common/Motions.h"
#include "client/common/PlayerRow.h"
#include "client/common/Screen.h"
#include "engine/widgets/ListView.h"

namespace zizovu {
namespace {

constexpr auto row_layout = "qvui_activityItem";
constexpr int pooled_rows = 50;
constexpr int most_rows = 100;
constexpr std::array tabs{RankingScope::world, RankingScope::friends};

/// A tab's nodes are named alike: "worldLayer", "friendLayer".
Node& partOf(Node& ui, RankingScope tab, std::string_view part)
{
    return ui.find(fmt::format("{}{}", tab == RankingScope::world ? "world" : "friend", part));
}

/// With no rows above it, the hint takes the middle of the list.
void showOfflineHint(Node& layer)
{
    layer.find("hint").apply({.at = layer.size().centre(), .scale = 1.3F});
    layer.find<Label>("hintLabel").setText("联网后就能看到排名啦");
}

} // namespace

RoundRankings::RoundRankings(Game& game, Node& ui, ContestRound round) : game_(game), ui_(ui), round_(round)
{
    // The pool is filled before the first tab opens, since the lists draw their rows from it.
    fillPool();
    for (const auto tab : tabs)
        onClick(game, partOf(ui, tab, "Btn_u"), Feedback::none, [this, tab] { resetTagPanel(tab); });
    resetTagPanel(RankingScope::world);
}

void RoundRankings::fillPool()
{
    for (int row = 0; row < pooled_rows; ++row)
        pool_.recycle(ui_.add<Layout>({}, row_layout), row_layout);
}

bool RoundRankings::resetTagPanel(RankingScope tab, bool force)
{
    if (tab == current_ && !force)
        return true;
    // The tab is shown before it is known to work, and `current_` changes after success, so the
    // tab before can be brought back.
    showTab(tab);
    if (setUpList(tab)) {
        current_ = tab;
        return true;
    }
    // If the first tab fails, as when the screen opens offline, there is none to go back to, and
    // it stays with its offline hint.
    if (current_)
        showTab(*current_);
    return false;
}

void RoundRankings::showTab(RankingScope tab)
{
    for (const auto each : tabs) {
        partOf(ui_, each, "Btn_e").setVisible(each == tab);
        partOf(ui_, each, "Layer").setVisible(each == tab);
        partOf(ui_, each, "Btn_u").setVisible(each != tab);
    }
    setNodeShake(partOf(ui_, tab, "Btn_e"));
    setNodeShake(partOf(ui_, tab, "Layer"));
}

bool RoundRankings::setUpList(RankingScope tab)
{
    // Checked before the tab is recorded as set up, so a tab refused offline can still load after
    // a login.
    if (!game_.account.user_is_login()) {
        showOfflineHint(partOf(ui_, tab, "Layer"));
        return false;
    }
    // A ranking is requested once for a tab; later visits, even forced ones, keep the list they
    // have.
    if (set_up_.insert(tab).second)
        game_.contest.loadRanking(tab, round_, guard([this, tab](const RankingList& list) { showList(tab, list); }));
    return true;
}

void RoundRankings::showList(RankingScope tab, const RankingList& list)
{
    constexpr std::size_t rows_above_hint = 2;
    // The number of participants comes with the world's list, so the friends' list leaves it
    // alone.
    if (tab == RankingScope::world) {
        ui_.find<Label>("joinLabel").setText(list.user_count);
        ui_.find("joinLabel").setVisible(true);
        ui_.find("joinImage").setVisible(true);
    }
    auto& layer = partOf(ui_, tab, "Layer");
    layer.find("hint").setVisible(list.rows.size() <= rows_above_hint);

    // A ranking of 140 shows its first 100 rows, one of 30 shows them all.
    const auto shown = std::min<std::size_t>(list.rows.size(), most_rows);
    // Rows can be filled after this callback has returned, so the entries are copied, and shared
    // with the filling function, rather than read from `list`.
    const auto rows = std::make_shared<const std::vector<RankingRow>>(list.rows.begin(), list.rows.begin() + shown);
    layer.find<ListView>("listView")
        .showRows(
            shown,
            [this]() -> std::unique_ptr<Node> {
                // With the pool empty, as it can be with 50 pooled rows and up to 100 shown, a row
                // is loaded instead.
                if (auto made = pool_.reuse(row_layout))
                    return made;
                return loadUIFile(game_.engine, row_layout);
            },
            [&game = game_, rows](Node& row, std::size_t index) {
                const auto& entry = (*rows)[index];
                // Places count from 1, so index 0 is first place.
                fillRankingRow(game, row, entry, static_cast<int>(index) + 1);
                row.find<Label>("medalLabel").setText(entry.medal);
                row.find<Label>("countLabel").setText(entry.count);
            });
}

} // namespace zizovu
