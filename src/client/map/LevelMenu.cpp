#include "client/map/LevelMenu.h"

#include "client/common/DialogChain.h"
#include "client/common/Shading.h"
#include "client/map/ChapterSelector.h"
#include "client/map/MapMemory.h"
#include "client/map/RewardFlight.h"
#include "engine/widgets/ScrollView.h"

namespace zizovu {
namespace {

constexpr double reward_delay = 0.15;
/// Over the buttons and under the two counters.
constexpr int dimmer_z = 4;

/// Things are bought in these dialogs, so the counters stay in view.
bool needsCounters(const GameLayer& dialog)
{
    const auto& name = dialog.className();
    return name == "ShopPanel" || name == "LevelPanel" || name == "EggsPanel";
}

/// The chapter that the map opens on, as `beginRun` and `showFirstScene` will choose it.
int openingChapter(Game& game)
{
    if (!MapMemory::of(game).seen_level)
        return game.levels.get_level_scene_id(game.record.user_get_level());
    if (game.auto_open_level)
        return game.levels.get_level_scene_id(game.auto_open_level);
    return static_cast<int>(game.settings.number(select_scene_key).value_or(1));
}

} // namespace

void LevelMenu::onCreate()
{
    game().button_enable = true;
    game().money_use = 0;
    game().record.user_set_updload_state(true);
    scene().game_clean();
    game().audio.playMusic("BGM_01");

    main_ui_ = &loadLayout("qvui_menu");
    playTimeline("doudong");
    top_bar_.emplace(game(), *main_ui_);
    bottom_bar_.emplace(game(), *main_ui_);
    icons_.emplace(game(), *main_ui_);
    view_.emplace(game(), main_ui_->find<ScrollView>("sceneLayer"), [this](int level_id) { openLevelPanel(level_id); });
    missions_.emplace(game(), *main_ui_, *view_, *top_bar_);
    chooser_.emplace(game(), *icons_);
    dimmer_ =
        &main_ui_->add(create_shade(engine(), backdrop_opacity), {.z = dimmer_z, .name = "dimmer", .visible = false});
    initSelectPanel();

    if (!MapMemory::of(game()).seen_level)
        beginRun();
    MapMemory::of(game()).noteUserLevel(game());
    showFirstScene();
    game().friends.reset_self_friend();

    awaitReward();
    if (auto_level_id_ && !game().missions.new_mission)
        notices_.openFor(*auto_level_id_, main_ui_->find("dandanButton"));
    setUpdateEnabled(true);
}

void LevelMenu::prevload(const LayerPara& /*para*/)
{
    // What the map shows from its first frame, decoded while the loading screen is up.
    const int chapter = openingChapter(game());
    std::vector<std::string> sheets{"menu.plist",
                                    "map_nodes.plist",
                                    "lights.plist",
                                    "digits.plist",
                                    "gif.plist",
                                    "prop_item.plist",
                                    "head_icon.plist",
                                    "contest_button.plist",
                                    "ui.plist",
                                    "peekers.plist",
                                    fmt::sprintf("map_%02d.plist", chapter),
                                    fmt::sprintf("map_%02d_life.plist", chapter)};
    // An arrival that opens the dialog before a level shows the player's pet and the bear beside its ranking; they are
    // then kept from the level just left rather than decoded again.
    if (game().auto_open_level) {
        sheets.emplace_back("puppets.plist");
        if (const auto pet = game().record.user_get_pet())
            preloadSheetsOf({pet->data->img});
    }
    // Most arrivals show no offer. The login award draws from the sheets above; an offer that follows it has its stages
    // decoded while the award closes.
    if (ArrivalChooser::mayOffer(game()) && !ArrivalChooser::awardsLogin(game()))
        sheets.emplace_back("greetings.plist");
    preloadSheets(sheets);
}

void LevelMenu::initSelectPanel()
{
    selectLayer_ = &main_ui_->add<ChapterSelector>(
        {.name = "selectLayer"}, game(),
        ChapterSelector::Listener{.opened = [this] { giveWay(false); },
                                  .closed = [this] { comeBack(); },
                                  .chosen = [this](int scene_id) { showChosenScene(scene_id); }});
}

void LevelMenu::showChosenScene(int scene_id)
{
    // The chapter opens at its foot; the player's own level, when it lies in it, is brought to the middle.
    if (view_->resetScene(scene_id))
        view_->moveToLevel(game().record.user_get_level());
}

void LevelMenu::beginRun()
{
    const int user_level = game().record.user_get_level();
    game().settings.conf_set(select_level_key, user_level);
    game().settings.conf_set(select_scene_key, game().levels.get_level_scene_id(user_level));
    game().analytics.startLevel("level_000");
    game().analytics.finishLevel("level_000");
}

void LevelMenu::showFirstScene()
{
    auto scene_id = static_cast<int>(game().settings.number(select_scene_key).value_or(1));
    auto_level_id_ = std::exchange(game().auto_open_level, {});
    if (auto_level_id_) {
        scene_id = game().levels.get_level_scene_id(auto_level_id_);
        MapMemory::of(game()).new_level.reset();
    }

    if (game().missions.new_mission)
        missions_->resetMissionScene();
    else
        view_->resetScene(scene_id);
    if (const auto level_id = game().settings.number(select_level_key))
        view_->moveToLevel(static_cast<int>(*level_id));
}

void LevelMenu::awaitReward()
{
    auto_dialog_tag_ = isRewardWaiting(game());
    if (auto_dialog_tag_)
        after(reward_delay, [this] { flyReward(game(), *view_, *top_bar_, [this] { auto_dialog_tag_ = false; }); });
}

void LevelMenu::onUpdate(double dt, int)
{
    view_->onUpdataScene();
    game().audio.onUpdate();
    if (!std::exchange(auto_dialog_tag_, true))
        autoOpenDialog();
    game().account.updata_user_event();

    top_bar_->update();
    icons_->update(dt);
    missions_->update(dt);
    view_->refreshFriends();
    bottom_bar_->updateBadges();
    selectLayer_->updateBadge();
}

void LevelMenu::autoOpenDialog()
{
    ++MapMemory::of(game()).arrivals;
    if (const auto level_id = std::exchange(auto_level_id_, {})) {
        // The player may have tapped a node while the reward was flying.
        if (!scene().findDialog("LevelPanel"))
            openLevelPanel(*level_id);
        return;
    }
    zizovu::autoOpenDialog(game(), [map = Weak(*this)](int) -> std::optional<NextDialog> {
        const auto name = map ? map->chooser_->menu_dialog_chooser() : std::nullopt;
        if (!name)
            return std::nullopt;
        NextDialog next{*name, {}};
        if (*name == "LoginAwardPanel" && ArrivalChooser::mayOffer(map->game()))
            next.auto_para.successor_sheets = {"greetings.plist"};
        return next;
    });
}

bool LevelMenu::openLevelPanel(int level_id)
{
    if (notices_.guide_enable())
        return false;
    game().settings.conf_set(select_level_key, level_id);
    scene().add("LevelPanel", {.arguments = LevelArgs{level_id}});
    return true;
}

void LevelMenu::onDialogOpen(GameLayer& dialog)
{
    giveWay(needsCounters(dialog));
}

void LevelMenu::onDialogClose(GameLayer&)
{
    comeBack();
}

void LevelMenu::giveWay(bool keep_top_bar)
{
    if (++open_dialogs_ != 1)
        return;
    bottom_bar_->slideAway();
    if (!keep_top_bar)
        top_bar_->slideAway();
    dimmer_->setVisible(true);
}

void LevelMenu::comeBack()
{
    // A dialog that opened without animation reports only its close.
    if (open_dialogs_ == 0 || --open_dialogs_ > 0)
        return;
    bottom_bar_->slideBack();
    top_bar_->slideBack();
    dimmer_->setVisible(false);
}

} // namespace zizovu
