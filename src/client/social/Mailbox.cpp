/*
 * Draws the player's messages as list rows and lets each row's button act on its message. A
 * version number remembered from the last drawing decides whether the list must be rebuilt. Rows
 * are first filled according to their message type, then grown to fit their text. Pressing a
 * button removes its row directly, without a rebuild.
 */
#include "client/social/Mailbox.h"

#include "client/common/AwardIcon.h"
#include "client/common/HeadIcons.h"
#include "client/common/Screen.h"

namespace zizovu {
namespace {

constexpr float mail_item_pitch = 60;
constexpr float widest_mail_count = 66;
constexpr float mail_text_margin = 12;

/// Makes the row tall enough for its text, which stands above the items if there are any.
void fitToText(Node& row, bool has_items)
{
    auto& msgLabel = row.find("msgLabel");
    const float below = has_items ? row.find("itemLayer").size().height : 0;
    const Size size{row.size().width,
                    std::max(row.size().height, msgLabel.size().height + below + 2 * mail_text_margin)};
    // The card must follow the row's new size. The text is centred in what is left above the
    // items, plus 2: with a height of 100 and items 40 high, it stands at 72.
    row.setSize(size);
    row.find("card").setSize(size);
    row.find("sides").setPosition(size.centre());
    msgLabel.setPosition({msgLabel.position().x, (size.height + below) / 2 + 2});
}

} // namespace

Mailbox::Mailbox(Game& game, Node& page)
    : game_(game), mailList_(page.find<ListView>("mailList")), newsLabel_(page.find("newsLabel"))
{
}

bool Mailbox::isBehind() const
{
    return game_.messages.version() != drawn_version_;
}

bool Mailbox::hasNews() const
{
    return isBehind() && game_.reminders.check_remind(Reminder::new_msg);
}

void Mailbox::resetMailPanel()
{
    const auto& messages = game_.messages;
    // The exchange yields the version drawn before and stores the present one. The optional starts
    // empty and equals no version, so the first call draws even when there are no messages.
    if (std::exchange(drawn_version_, messages.version()) == messages.version())
        return;
    mailList_.clear();
    for (const auto& message : messages.get_user_message())
        addRow(message);
    mailList_.arrange();
    newsLabel_.setVisible(mailList_.rows().empty());
}

void Mailbox::addRow(const MessageRow& message)
{
    auto& row = mailList_.addRow<Layout>("qvui_mailItem");
    row.find("userIcon").add(createUserIcon(game_, message.send_id, message.icon_id), {.name = "head"});
    auto& msgLabel = row.find<Label>("msgLabel");
    const auto sender = message.send_name.value_or("");
    const auto discard = [this, msg_id = message.msg_id] { game_.messages.remove_user_message(msg_id); };
    // Only a mail with items gets the claim button instead of the discard button, so items cannot
    // be dismissed unclaimed from here.
    const bool has_items = message.msg_type == MessageType::mail && !message.msg_items.empty();

    if (message.msg_type == MessageType::friend_request) {
        msgLabel.setText(sender + " 想和你成为朋友!");
        row.find("itemLayer").setVisible(false);
        offer(row, "actionBtn", [this, message] { game_.friends.accept(message); });
        offer(row, "cancelBtn", discard);
    } else if (message.msg_type == MessageType::mail) {
        msgLabel.setText(sender + ":" + message.msg_data.value_or(""));
        addItemIcons(row.find("itemLayer"), message.msg_items);
        if (has_items)
            offer(row, "getBtn", [this, message] { game_.messages.claim(message); });
        else
            offer(row, "cancelBtn", discard);
    }
    fitToText(row, has_items);
}

void Mailbox::addItemIcons(Node& itemLayer, std::string_view award_str)
{
    const auto items = awardItems(award_str);
    const int count = static_cast<int>(items.size());
    for (int index = 1; index <= count; ++index) {
        // The index counts from 1, so the centres fall at 30, 90, 150. Earlier icons get the
        // higher z and lie over later ones, whose neighbours' counts would otherwise be covered.
        const Vec2 place{mail_item_pitch * (index - 0.5), itemLayer.size().height / 2};
        auto& icon = itemLayer.add(get_award_icon(game_, items[index - 1], AwardStyle::beside),
                                   {.at = place, .z = count - index + 2, .scale = 0.5});
        auto& label = icon.find<Label>("label");
        label.setScale(std::min(widest_mail_count / label.size().width, 1.F));
    }

    // The last count stands out beyond its icon's place.
    const float needed = mail_item_pitch * (static_cast<float>(count) + 0.25F);
    // Five items need 60 * 5.25 = 315; a layer 252 wide is scaled to 0.8, while a shorter row
    // keeps its full size.
    itemLayer.setScale(std::min(itemLayer.size().width / needed, 1.F));
}

void Mailbox::offer(Node& row, std::string_view button, std::function<void()> action)
{
    auto& shown = row.find(button);
    shown.setVisible(true);
    // The action runs before the row goes, and the note about an empty list is set last, since it
    // depends on the rows that remain.
    onClick(game_, shown, Feedback::throb, [this, &row, action = std::move(action)] {
        action();
        row.removeFromParent();
        newsLabel_.setVisible(mailList_.rows().empty());
    });
}

} // namespace zizovu
