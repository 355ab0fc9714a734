/*
 * Draws the friends as rows and lets the player remove them. The version of the list that was last
 * drawn is compared with the current one, which decides both whether a redraw is needed and
 * whether the page is behind. In the remove mode the rows' remove buttons show; drawing, removing
 * and switching the mode all work on the same weak list of those buttons.
 */
#include "client/social/FriendList.h"

#include "client/common/PlayerRow.h"
#include "client/common/Screen.h"

namespace zizovu {
namespace {

constexpr int most_friend_rows = 30;
/// With more rows the invitation has no room below them.
constexpr std::size_t most_rows_over_invitation = 2;

} // namespace

FriendList::FriendList(Game& game, Node& page, Callback on_own_row)
    : game_(game), page_(page), friendList_(page.find<ListView>("friendList")), on_own_row_(std::move(on_own_row))
{
    onClick(game, page.find("removeBtn"), Feedback::throb, [this] { toggleRemoveMode(); });
}

void FriendList::resetFriendPanel()
{
    resetFriendList();
    setRemoveMode(false);
}

bool FriendList::isBehind() const
{
    const int version = game_.friends.version();
    // Version 0 counts as no list yet, so the page is not behind before the first one comes.
    return version > 0 && version != drawn_version_;
}

bool FriendList::hasNews() const
{
    return isBehind() && game_.reminders.check_remind(Reminder::new_friend);
}

void FriendList::resetFriendList()
{
    auto& friends = game_.friends;
    // Comes before the comparison, so that a version it raises is drawn in this same pass.
    friends.reset_self_friend();
    // `drawn_version_` starts empty, which equals no version, so the first call draws even at
    // version 0.
    if (std::exchange(drawn_version_, friends.version()) == friends.version())
        return;
    game_.reminders.clean_remind(Reminder::new_friend);

    friendList_.clear();
    remove_buttons_.clear();
    for (int position = 1; const auto& entry : friends.get_user_friends())
        if (position <= most_friend_rows)
            addRow(entry, position++);
    showInvitation();
}

void FriendList::addRow(const FriendRow& entry, int position)
{
    auto& row = friendList_.addRow<Layout>("qvui_friendItem");
    showRank(row, position);
    showPlayer(game_, row, entry.user_id, entry.user_name, entry.icon_id);
    row.find<Label>("levelLabel").setText(entry.level);
    row.find<Label>("starLabel").setText(entry.star);

    // The player's own row, or one without an id, gets no remove action and stays out of
    // `remove_buttons_`.
    if (!entry.user_id || entry.user_id == game_.account.get_user_id())
        return onClick(game_, row, Feedback::none, on_own_row_);
    auto& removeBtn = row.find("removeBtn");
    remove_buttons_.emplace_back(removeBtn);
    // The id is copied because `entry` belongs to the friends' list, which may change before the
    // click.
    onClick(game_, removeBtn, Feedback::throb, [this, &row, user_id = *entry.user_id] {
        game_.friends.remove(user_id);
        row.removeFromParent();
        // Counted after the row has gone: going from three rows to two brings the invitation back.
        showInvitation();
    });
}

void FriendList::toggleRemoveMode()
{
    // A single row is taken to be the player's own. Only entering the mode is refused; leaving it
    // works even when the last friend has just been removed.
    if (!remove_mode_ && friendList_.rows().size() <= 1)
        game_tips(game_, "不能删除自己.");
    else
        setRemoveMode(!remove_mode_);
}

void FriendList::setRemoveMode(bool on)
{
    remove_mode_ = on;
    for (const auto& button : remove_buttons_)
        if (button)
            button->setVisible(on);
    page_.find("removeImage").setVisible(!on);
    page_.find("cancelImage").setVisible(on);
}

void FriendList::showInvitation()
{
    page_.find("invitation").setVisible(friendList_.rows().size() <= most_rows_over_invitation);
}

} // namespace zizovu
