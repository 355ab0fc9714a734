/*
 * Fills the settings dialog and keeps its controls in step with the game's audio, account and
 * record. Switches write to the audio settings directly, whereas a new name goes to the server and
 * the field then shows whatever the account holds. The info panel folds and unfolds by animation,
 * with a delayed hide that can be cancelled. Ways to other dialogs close this one first and carry
 * its backdrop setting along.
 */
#include "client/social/SetPanel.h"

#include "client/social/FriendPanel.h"
#include "core/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"

namespace zizovu {
namespace {

constexpr int longest_name = 5;
constexpr int shown_props = 6;

} // namespace

bool SetPanel::create(LayerPara& para)
{
    auto& panel = loadPanel("qvui_setting", "settingPanel");
    wireSwitches();
    // Kept because leaveFor needs it later, when a button is pressed and these parameters are no
    // longer at hand.
    dark_backdrop_ = para.bk_bg;
    para.io_event = true;
    dialogInit(para);

    head_chooser_.emplace(game(), panel.find("iconLayer"));
    showUser(panel.find("userInfo"));
    showInfo(panel.find("infoPanel"));
    wireFolding(panel.find("infoPanel"));

    onClick(panel.find("addFriednBtn"), Feedback::throb,
            [this] { leaveFor("FriendPanel", TagArgs{FriendPanel::tab_add}); });
    onClick(panel.find("aboutBtn"), Feedback::throb, [this] {
        if (game().demo_mode)
            toast("暂无");
        else
            leaveFor("AboutPanel", {}, 0.1);
    });
    return true;
}

void SetPanel::wireSwitches()
{
    auto& audio = game().audio;
    auto& musicBtn = dialogPanel->find<Button>("musicBtn");
    musicBtn.setBright(audio.getMusicEnable());
    onClick(musicBtn, Feedback::throb, [&audio, &musicBtn] {
        audio.setMusicEnable(!audio.getMusicEnable());
        musicBtn.setBright(audio.getMusicEnable());
    });

    auto& effectBtn = dialogPanel->find<Button>("effectBtn");
    effectBtn.setBright(audio.getEffectEnable());
    onClick(effectBtn, Feedback::throb, [&audio, &effectBtn] {
        const bool on = !audio.getEffectEnable();
        audio.setEffectEnable(on);
        effectBtn.setBright(on);
        // The sample click is played only on switching on, after the setting has taken effect, so
        // the player hears the result.
        if (on)
            audio.playEffect("click");
    });
}

void SetPanel::showUser(Node& userInfo)
{
    const auto user_id = game().account.get_user_id();
    // The id is padded with zeros to eleven digits: 42 is shown as 00000000042.
    userInfo.find<Label>("userID").setText(user_id ? fmt::format("我的ID:{:011}", *user_id) : "我的ID:无");
    userInfo.find("userName").setVisible(!user_id);
    userInfo.find("editing").setVisible(user_id.has_value());
    if (user_id)
        wireNameInput(userInfo.find<TextInput>("input"));
}

void SetPanel::wireNameInput(TextInput& input)
{
    opening_name_ = game().account.get_user_name();
    input.setText(opening_name_);
    // A name that is left unconfirmed must not stand there as if it counted.
    input.onEditingEnded([this, &input] {
        // The reset is queued as an action instead of being done here, so that Enter can still
        // stop it. Done at once, it could replace the typed name before rename reads it.
        discarding_name_ = run(call([this, &input] { input.setText(game().account.get_user_name()); }));
    });
    input.onEnter([this, &input] {
        // The stop must come before rename, which reads the field and may wait for the server
        // while the typed name still stands there.
        discarding_name_.stop();
        rename(input);
    });
}

void SetPanel::rename(TextInput& input)
{
    auto& account = game().account;
    const auto name = input.text();
    // It also runs from the server's reply, which may come much later, so the access to the field
    // goes through guard.
    const Callback show_current = guard([&account, &input] { input.setText(account.get_user_name()); });
    if (name.empty() || name == opening_name_)
        return show_current();
    if (text_size(name) > longest_name) {
        toast(fmt::format("名字过长,不要超过{}个字符.", longest_name));
        return show_current();
    }
    // The reply's status is not looked at. Its message is shown, and the field returns to the
    // account's name, which covers acceptance and refusal alike.
    account.user_reset_name(name, [&game = game(), show_current](int, const Json& reply) {
        game_tips(game, json::text(reply, "msg").value_or(""));
        show_current();
    });
}

void SetPanel::showInfo(Node& infoPanel)
{
    auto& record = game().record;
    infoPanel.find<Label>("levelLabel").setText(record.user_get_level());
    infoPanel.find<Label>("starLabel").setText(record.user_star_get());
    for (int prop_id = 1; prop_id <= shown_props; ++prop_id) {
        // The first missing icon ends the loop, so the layout may hold fewer than six, provided
        // they are numbered without gaps.
        const auto* icon = infoPanel.tryFind(fmt::sprintf("icon_%02d", prop_id));
        if (!icon)
            break;
        icon->find<Label>("numLabel").setText(fmt::format("x{}", record.user_prop_get(prop_id)));
    }
}

void SetPanel::wireFolding(Node& infoPanel)
{
    auto& more = dialogPanel->find("more");
    auto& closeBtn = infoPanel.find("closeBtn");
    onClick(more, Feedback::throb, [this, &infoPanel, &more, &closeBtn] {
        // Reopening within half a second of closing would otherwise let the pending hide take away
        // the panel just shown.
        hiding_info_.stop();
        infoPanel.setVisible(true);
        playTimeline("show_info");
        more.setVisible(false);
        closeBtn.setVisible(true);
    });
    onClick(closeBtn, Feedback::throb, [this, &infoPanel, &more, &closeBtn] {
        playTimeline("hide_info");
        closeBtn.setVisible(false);
        more.setVisible(true);
        // The panel stays visible for half a second so that the folding animation can be seen.
        hiding_info_ = after(0.5, [&infoPanel] { infoPanel.setVisible(false); });
    });
}

void SetPanel::leaveFor(std::string dialog, std::any arguments, std::optional<double> delay)
{
    const LayerPara para{.arguments = std::move(arguments), .bk_bg = dark_backdrop_};
    // The callback owns copies of the name and parameters and refers to the scene, not to this
    // panel, which is closing when it runs.
    playCloseAction([&scene = scene(), dialog = std::move(dialog), para] { scene.add(dialog, para); }, delay);
}

} // namespace zizovu
