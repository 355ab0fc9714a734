/*
 * Runs the customer service chat: it sends what the player types and shows the conversation as
 * tinted bubbles. Sending does not add a row itself; the view compares its row count with the
 * conversation on every update and appends what is missing. The update also drives the account's
 * event polling and fetches new lines when a reminder says there are some. The welcome part is
 * hidden as soon as rows are added.
 */
#include "client/social/ServicePanel.h"

#include "core/Text.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/TextInput.h"

namespace zizovu {
namespace {

constexpr int longest_chat_message = 15;
constexpr double chat_heartbeat = 2.5;
constexpr Color own_bubble_tint = rgb(0xdcffc4);
constexpr float chat_text_width = 240;
/// Between the text and the bubble's edge, on each side: the bubble's rim is drawn inside it.
constexpr Size bubble_padding{12, 10};

} // namespace

bool ServicePanel::create(LayerPara&)
{
    auto& layout = loadLayout("qvui_service");
    onClick(layout.find("closeBtn"), Feedback::throb, [this] { scene().jump("LevelMenu"); });
    layout.find("telNum").setVisible(!game().demo_mode);
    onClick(layout.find("sendBtn"), Feedback::throb, [this, &input = layout.find<TextInput>("input")] { send(input); });

    welcome_ = &layout.find("welcome");
    welcome_->find(game().account.user_is_login() ? "greeting" : "netLabel").setVisible(true);
    msgList_ = &layout.find<ListView>("msgList");
    initMsgList();
    setUpdateEnabled(true);
    return true;
}

void ServicePanel::send(TextInput& input)
{
    if (input.text().empty())
        return toast("不能发送空消息");
    // A text of size 15 still goes out and 16 is refused. A refused text stays in the field, so it
    // can be shortened.
    if (text_size(input.text()) > longest_chat_message)
        return toast("消息太长");
    game().service_chat.send_msg(input.text());
    input.setText("");
}

void ServicePanel::initMsgList()
{
    // A conversation loaded earlier is shown at once; otherwise the first load is started, and
    // onUpdate shows its lines when they are there.
    if (game().service_chat.isLoaded())
        showNewRows();
    else
        game().service_chat.updataMsgInfo(true);
}

void ServicePanel::onUpdate(double, int)
{
    game().account.updata_user_event(chat_heartbeat);

    // Beside the first load, a fetch of what is new could bring the same lines again.
    auto& chat = game().service_chat;
    // While the first load runs, the reminder is left standing, so it is acted on in a later
    // update rather than lost.
    const bool loading = game().account.user_is_login() && !chat.isLoaded();
    if (!loading && game().reminders.check_remind(Reminder::service_msg)) {
        chat.updataMsgInfo(false);
        game().reminders.clean_remind(Reminder::service_msg);
    }
    showNewRows();
}

void ServicePanel::showNewRows()
{
    const auto& conversation = game().service_chat.conversation();
    const auto shown = msgList_->rows().size();
    if (shown == conversation.size())
        return;
    for (auto next = shown; next < conversation.size(); ++next)
        addMsgToList(conversation[next]);
    welcome_->setVisible(false);
    msgList_->scrollToEnd();
}

void ServicePanel::addMsgToList(const ServiceRow& message)
{
    const bool own = message.send_id == game().account.get_user_id();
    auto row = engine().make();
    TextStyle style{.size = 25, .color = ink, .align = Align::left};
    auto& text = row->add<Label>({.z = 1, .name = "msgLabel"}, (own ? "自己：" : "客服：") + message.msg_data, style);
    // A short line keeps its own width, so that the bubble fits it.
    if (text.size().width > chat_text_width) {
        style.wrap_width = chat_text_width;
        text.setStyle(style);
    }
    // The bubble is measured after any wrapping: a text 100 by 30 gets a bubble of 124 by 50. The
    // row is 5 higher, which separates neighbouring bubbles.
    const Size bubble{text.size().width + 2 * bubble_padding.width, text.size().height + 2 * bubble_padding.height};
    row->setSize({winSize.width, bubble.height + 5});

    const Vec2 centre{own ? 140 : 340, row->size().height / 2};
    text.setPosition(centre);
    row->add<NineSlice>({.at = centre, .color = own ? own_bubble_tint : white}, "a_100.png", bubble);
    msgList_->addRow(std::move(row));
}

} // namespace zizovu
