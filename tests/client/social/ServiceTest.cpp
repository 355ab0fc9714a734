/*
 * Drives the customer service chat through its screen, first against the shared real server, then
 * against a server with one fixed reply. It follows a text from the input field to the list and an
 * answer back to the player, and checks the order of the rows.
 */
#include "tests/client/social/Town.h"
#include "tests/support/RawServer.h"

namespace zizovu {
namespace {

using ServiceDesk = Town;

TEST_F(ServiceDesk, AMessageIsSentAndItsAnswerComesByTheHeartbeat)
{
    TestGame game(resident("ann"));
    startOnMap(game);
    game.press("kfPanel");

    const std::string fifteen = "一二三四五六七八九十一二三四五";
    // The empty text and the one of sixteen characters are each refused with a toast; fifteen
    // still goes out.
    for (const auto& text : Texts{"", fifteen + "六", fifteen}) {
        write(game, text);
        game.press("sendBtn", 0.2);
    }
    EXPECT_EQ(game.toasts(), (Texts{"不能发送空消息", "消息太长"}));
    EXPECT_EQ(game.node("input").shownText(), "");

    keeper().answerChat(1, "您好");
    game.seconds(3.2);
    EXPECT_EQ(rowsOf(game, "msgList", {"msgLabel"}), (Texts{"自己：" + fifteen, "客服：您好"}));

    // This reply finds the screen gone.
    write(game, "谢谢");
    game.tap("sendBtn");
    game.open("BlankScreen");
    game.seconds(1);
    game.startAt("ServicePanel");
    game.seconds(1);
    EXPECT_EQ(rowsOf(game, "msgList", {"msgLabel"}), (Texts{"自己：" + fifteen, "客服：您好", "自己：谢谢"}));
    EXPECT_EQ(sent(game, "getServiceMsg"), 0);

    game.press("closeBtn", 2);
    EXPECT_EQ(game.screen(), "LevelMenu");
}

TEST_F(ServiceDesk, TheFirstLoadIsSortedByTimeAndNothingOvertakesIt)
{
    // Times may be numbers or numeric text: 20 sorts before 100, and the unreadable one comes
    // first. A send_id equal to user_id marks the player's own row.
    const RawServer server(RawServer::reply(R"({"result": 1, "user_id": 1, "msg_list": [
        {"msg_data": "c", "send_id": 0, "msg_time": 100}, {"msg_data": "b", "send_id": "1", "msg_time": "20"},
        {"msg_data": "a", "send_id": 7, "msg_time": "never"}]})"));
    TestGame game({.server = server.address()});
    game.startBlank();
    auto& chat = game.game().service_chat;
    chat.updataMsgInfo(true);
    chat.send_msg("早");
    chat.updataMsgInfo(true);
    EXPECT_EQ(game.toasts(), Texts{"读取消息中"});

    game.startAt("ServicePanel");
    EXPECT_EQ(rowsOf(game, "msgList", {"msgLabel"}), (Texts{"客服：a", "自己：b", "客服：c"}));
}

} // namespace
} // namespace zizovu
