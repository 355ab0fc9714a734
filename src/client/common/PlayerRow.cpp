/*
 * Fills the named children of a row with a player's rank, head, name and score. Rows are reused,
 * so whatever an earlier call added is removed by its name before the new child goes in; the names
 * "rankImage" and "head" must therefore stay the same on both sides.
 */
#include "client/common/PlayerRow.h"

#include "client/common/Game.h"
#include "client/common/HeadIcons.h"
#include "engine/Label.h"

namespace zizovu {

void showRank(Node& row, int rank)
{
    constexpr std::array medals{"a_063.png", "a_064.png", "a_065.png"};
    const bool has_medal = rank >= 1 && rank <= std::ssize(medals);
    auto& indexLabel = row.find<Label>("indexLabel");
    // The text is set even under a medal, where the label is merely hidden.
    indexLabel.setText(rank);
    indexLabel.setVisible(!has_medal);
    auto* holder = indexLabel.parent();
    if (!holder)
        return;
    // A row that a list fills again may show the medal of the rank it showed before.
    if (auto* shown = holder->tryFind("rankImage"))
        shown->removeFromParent();
    // Rank 3 takes `medals[2]`, while rank 4 has no medal and keeps its label.
    if (has_medal)
        holder->add<Sprite>({.at = indexLabel.position(), .z = 1, .name = "rankImage"}, medals[rank - 1]);
}

void showPlayer(Game& game, Node& row, std::optional<UserId> user_id, const std::optional<std::string>& user_name,
                const std::optional<HeadIcon>& icon_id)
{
    row.find<Label>("nameLabel").setText(user_name.value_or("none"));
    auto& userIcon = row.find("userIcon");
    if (auto* shown = userIcon.tryFind("head"))
        shown->removeFromParent();
    // Without a user id the fallback is 0, which gives the first drawn head.
    userIcon.add(createUserIcon(game, user_id.value_or(0), icon_id), {.at = userIcon.size().centre(), .name = "head"});
    if (auto* mark = row.tryFind("ownMark"))
        mark->setVisible(user_id == game.account.get_user_id());
}

void fillRankingRow(Game& game, Node& row, const RankingRow& entry, int position)
{
    // The entry's own rank goes before its place in the list.
    showRank(row, entry.index.value_or(position));
    showPlayer(game, row, entry.user_id, entry.user_name, entry.icon_id);
    row.find<Label>("scoreLabel").setText(entry.score);
}

} // namespace zizovu
