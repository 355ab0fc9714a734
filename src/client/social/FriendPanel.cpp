/*
 * Joins three tabs in one dialog: the friend list, adding a friend, and the mailbox. `onReset`
 * refreshes the page that comes into view, and a check on every step marks the tabs with news and
 * redraws the current page when its list has moved on. The list and the mailbox keep track of what
 * they have drawn; this panel only asks them.
 */
#include "client/social/FriendPanel.h"

#include "client/common/RedDot.h"
#include "engine/widgets/TextInput.h"

namespace zizovu {

bool FriendPanel::create(LayerPara& para)
{
    loadTabs({"qvui_friendList", "qvui_addfriend", "qvui_mailList"});
    friend_list_.emplace(game(), *getTagUI(tab_friends), [this, bk_bg = para.bk_bg] { openSettings(bk_bg); });
    wireAddPage(*getTagUI(tab_add));
    mailbox_.emplace(game(), *getTagUI(tab_mail));
    // Follows the making of both pages, since `onReset` uses them without a check. A tab number of
    // 0 opens the first tab, and one beyond the count opens the last.
    resetTagPanel(std::clamp(para.args<TagArgs>().tag_index.value_or(tab_friends), 1, uiCount()));

    para.io_event = true;
    dialogInit(para);
    run(everyStep([this] { watchForNews(); }));
    return true;
}

void FriendPanel::onReset(Layout& layout, int index)
{
    constexpr std::array panels{"friendPanel", "addPanel", "mailPanel"};
    // Tabs count from 1 and the array from 0, and its order must match the layouts given to
    // `loadTabs`. `announce` then looks for the tab buttons in this panel.
    dialogPanel = &layout.find(panels[index - 1]);
    if (index == tab_friends)
        friend_list_->resetFriendPanel();
    else if (index == tab_mail)
        mailbox_->resetMailPanel();
}

void FriendPanel::watchForNews()
{
    announce(tab_friends, friend_list_->hasNews(), friend_list_->isBehind());
    announce(tab_mail, mailbox_->hasNews(), mailbox_->isBehind());
}

void FriendPanel::announce(Tab tab, bool news, bool behind)
{
    // Looked up anew each time, because the page in view changes: "tag_01" is the friends' button
    // and "tag_03" the mailbox's.
    auto& button = dialogPanel->find(fmt::sprintf("tag_%02d", static_cast<int>(tab)));
    setWarnEnable(button, news, {button.size().width - 8, button.size().height - 6});
    // The page in view shows a new list as it comes, even one that no reminder announces, such as the first.
    if (behind && get_current_mode() == tab)
        resetTagPanel(tab, true);
}

void FriendPanel::openSettings(bool bk_bg)
{
    // The action holds the scene and a copied flag, not this panel, which is closing by then.
    playCloseAction([&scene = scene(), bk_bg] { scene.add("SetPanel", {.bk_bg = bk_bg}); }, 0.3);
}

void FriendPanel::wireAddPage(Layout& layout)
{
    auto& button = layout.find("addBtn");
    onClick(button, Feedback::throb,
            [this, &button, &input = layout.find<TextInput>("input")] { addFriend(button, input); });
}

void FriendPanel::addFriend(Node& button, TextInput& input)
{
    if (!game().account.user_is_login())
        return toast("好友添加需要联网");
    if (input.text().empty())
        return toast("请输入查找ID");

    // Off until the answer comes, so one click cannot send the same request twice. It goes back on
    // after a failure too, and the text then stays for correction.
    button.setTouchesEnabled(false);
    game().friends.add(input.text(), guard([&button, &input](bool sent) {
                           button.setTouchesEnabled(true);
                           if (sent)
                               input.setText("");
                       }));
}

} // namespace zizovu
