#pragma once

#include "client/common/TagPanel.h"
#include "client/social/FriendList.h"
#include "client/social/Mailbox.h"

namespace zizovu {

class TextInput;

/// The friend list, adding a friend, and the mailbox. Takes `TagArgs`.
class FriendPanel : public TagPanel {
public:
    enum Tab { tab_friends = 1, tab_add, tab_mail };

    using TagPanel::TagPanel;
    bool create(LayerPara& para) override;

private:
    void onReset(Layout& layout, int index) override;

    void watchForNews();
    void openSettings(bool bk_bg);
    void wireAddPage(Layout& layout);
    void addFriend(Node& button, TextInput& input);
    /// Marks a tab that has news, and shows it anew if it is the current one and has fallen behind its list.
    void announce(Tab tab, bool news, bool behind);

    std::optional<FriendList> friend_list_;
    std::optional<Mailbox> mailbox_;
};

} // namespace zizovu
