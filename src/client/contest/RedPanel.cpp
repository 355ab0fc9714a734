/*
 * Fetches the player's red packets, lists them and opens them one by one. `openRedPanel` makes
 * sure a list is cached and passes it to the dialog, which sorts its own `packets_` and adds a row
 * for each entry. A tap runs from `openPacket` through the server's answer to `reveal`, which
 * plays the animation and then updates the row and the total. The row handlers keep an index into
 * `packets_`, so its order must stay fixed once the rows exist.
 */
#include "client/contest/RedPanel.h"

#include "client/contest/ActivityExplainPanel.h"
#include "engine/widgets/ListView.h"

#include <algorithm>
#include <cmath>

namespace zizovu {
namespace {

constexpr int red_panel_z = 120;
constexpr double reveal_seconds = 1.8;
constexpr std::size_t most_packets_over_hint = 2;

std::string amountText(double money)
{
    // Rounds to hundredths without padding: 2.504 becomes "2.5". It also hides the rounding noise
    // of sums, as 0.1 + 0.2 comes out as "0.3".
    return fmt::format("{}", std::round(money * 100) / 100);
}

void playPacketOpening(GameScene& scene, double money)
{
    constexpr float amount_width = 74;
    auto amount = std::make_unique<Node>(scene.engine());
    amount->add<Sprite>({.anchor = {0, 0.5}}, "red_05.png");
    amount->add<Label>({.name = "amount", .anchor = {1, 0.5}, .color = ink}, amountText(money),
                       TextStyle{.max_width = amount_width, .font = "Num_09.fnt"});

    auto& packet = scene.root().add<Armature>({.at = winSize.centre(), .z = depth::toast, .name = "openingPacket"},
                                              "kaihongbao.ExportJson", "kaihongbao1");
    // Added bones are drawn over the envelope, so the amount waits until its card has come out.
    auto& skin = *amount;
    // The reference `skin` was taken before this move; the pointer changes owner but the node
    // stays where it is, so its children can still be reached.
    packet.removeWhenDone().addBone("money", "moneyNode", std::move(amount), 100);
    for (const auto& part : skin.children()) {
        part->setOpacity(0);
        // The amount is fully visible after 0.85 seconds, well within the 1.8 of the reveal.
        part->run(sequence(delay(0.75), fadeIn(0.1)));
    }
    // The same time that `reveal` waits before it turns the row over.
    scene.touch_stop(reveal_seconds);
}

void addRedPanel(Game& game)
{
    // `value()` throws without a cached list, so call this after a check for one or a successful
    // fetch.
    game.scene.add("RedPanel", {.arguments = RedArgs{game.red_packets.red_list().value()}});
}

} // namespace

bool openRedPanel(Game& game)
{
    if (!game.account.user_is_login())
        return false;
    if (game.red_packets.red_list()) {
        addRedPanel(game);
        return false;
    }
    game.scene.openWaitPanel("wait_image.png");
    // The weak handle remembers which screen asked: if the player has left it before the answer
    // comes, the dialog does not open over another one.
    game.red_packets.getRedInfo([&game, screen = Weak(game.scene.getCurrentLayer())](bool success) {
        game.scene.closeWaitPanel();
        if (success && screen)
            addRedPanel(game);
    });
    return true;
}

bool RedPanel::create(LayerPara& para)
{
    auto& panel = loadPanel("qvui_redList", "redPanel");
    // As `finished` is true, an empty list shows "finishPanel" here.
    initListView(para.args<RedArgs>().red_list, true);

    // The rules replace this dialog, and closing them calls `openRedPanel` again, so the player
    // returns to the list.
    const auto showRules = [&game = game()] {
        game.scene.add("ActivityExplainPanel", {.arguments = ExplainArgs{"qvui_redrule"},
                                                .bk_bg = true,
                                                .auto_close_func = [&game] { openRedPanel(game); }});
    };
    onClick(panel.find("exchangeBtn"), Feedback::press, [this, showRules] { playCloseAction(showRules, 0.1); });

    para.zorder = red_panel_z;
    dialogInit(para);
    return true;
}

void RedPanel::initListView(RedList list, bool finished)
{
    packets_ = std::move(list);
    // False sorts before true, and the stable sort keeps the order within both groups: opened A,
    // unopened B, opened C become B, A, C.
    std::ranges::stable_sort(packets_, {}, &RedRow::open);
    find("listView").setVisible(!packets_.empty());
    // The hint fills the space under a short list, so it shows for one or two packets.
    find("hint").setVisible(!packets_.empty() && packets_.size() <= most_packets_over_hint);
    find("finishPanel").setVisible(packets_.empty() && finished);
    find("noRedPanel").setVisible(packets_.empty() && !finished);
    for (std::size_t index = 0; index < packets_.size(); ++index)
        addRow(index);
    showTotal();
}

void RedPanel::addRow(std::size_t index)
{
    auto& row = find<ListView>("listView").addRow<Layout>("qvui_redItem");
    row.find<Label>("msgLabel").setText(amountText(packets_[index].money));
    onClick(row.find("openBtn"), Feedback::press, [this, &row, index] { openPacket(row, index); });
    showRow(row, packets_[index]);
}

void RedPanel::showRow(Node& row, const RedRow& packet)
{
    auto& button = row.find("openBtn");
    button.setTouchesEnabled(!packet.open);
    button.find<Label>("caption").setText(packet.open ? "已拆" : "拆开");
    buttonGrayed(button, !packet.open);
    for (const auto* name : {"unOpenRed", "unOpenLabel"})
        row.find(name).setVisible(!packet.open);
    for (const auto* name : {"openRed", "msgLabel", "msgImg"})
        row.find(name).setVisible(packet.open);
}

void RedPanel::showTotal()
{
    double total = 0;
    for (const auto& packet : packets_)
        if (packet.open)
            total += packet.money;
    find("moneyPanel").find<Label>("moneyLabel").setText(amountText(total));
    // Passes on the list as shown, so the reminder, like the total, changes once the animation is
    // over.
    game().red_packets.remindOf(packets_);
}

void RedPanel::openPacket(Node& row, std::size_t index)
{
    row.find("openBtn").setTouchesEnabled(false);
    scene().openWaitPanel("wait_image.png");
    // The dialog may be closed before the answer comes, so it is held weakly. In that case no
    // `showTotal` will follow, and the reminder is updated from the cached list instead.
    const auto on_answer = [&game = game(), dialog = Weak(this), &row, index](bool opened) {
        game.scene.closeWaitPanel();
        if (!opened)
            return;
        if (dialog)
            dialog->reveal(row, index);
        else if (const auto& packets = game.red_packets.red_list())
            game.red_packets.remindOf(*packets);
    };
    game().red_packets.openRedItem(packets_[index].red_id, on_answer);
}

void RedPanel::reveal(Node& row, std::size_t index)
{
    playPacketOpening(scene(), packets_[index].money);
    // Marking the packet as opened earlier would let the row and the total give the amount away
    // before the animation does.
    after(reveal_seconds, [this, &row, index] {
        packets_[index].open = true;
        showRow(row, packets_[index]);
        showTotal();
    });
}

} // namespace zizovu
