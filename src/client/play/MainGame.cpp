/*
 * Runs the screen of one level from loading to result. prevload() decodes the picture sheets;
 * create() checks the level and pet, loads the layout, draws up the run's setup and builds the
 * view that owns the run, which onUpdate() then drives. The run's requests arrive through the
 * LevelFlow methods, which open dialogs, spend props, start the tutorial and report the outcome.
 * `game().carryover` links one level to another: makeSetup() reads it and onDestroy() writes it.
 */
#include "client/play/MainGame.h"

#include "base/NodeGeometry.h"
#include "base/PlayArea.h"
#include "client/common/ContestArgs.h"
#include "client/common/Navigation.h"
#include "client/play/Preload.h"
#include "client/play/dialogs/DialogArgs.h"
#include "client/play/dialogs/Guide.h"

namespace zizovu {
namespace {

constexpr int chapter_count = 6;
constexpr int layout_z = 1;
constexpr int overlay_z = 5;
constexpr int result_z = 30;
constexpr int guide_z = 150;

// The pointer form of any_cast gives null on another type instead of throwing, so both kinds of
// arguments can be tried. LevelArgs supplies only the id, and the other fields keep their
// defaults.
MainGameArgs argumentsOf(const LayerPara& para)
{
    if (const auto* level = std::any_cast<LevelArgs>(&para.arguments))
        return {.level_id = level->level_id};
    return para.args<MainGameArgs>();
}

int chapterOf(Game& game, int level_id)
{
    // Keeps the number within the chapters that have pictures: 0 becomes 1 and 9 becomes 6. The
    // preloaded sheet and the backdrop both use it, so they belong to the same chapter.
    return std::clamp(game.levels.get_level_scene_id(level_id), 1, chapter_count);
}

} // namespace

void MainGame::prevload(const LayerPara& para)
{
    // What the level shows from its first frame, decoded while the loading screen is up.
    const auto args = argumentsOf(para);
    std::vector<std::string> sheets{
        "cells.plist",      "skill_icon.plist",
        "level_hud.plist",  "level_dialogs.plist",
        "effects.plist",    "banners.plist",
        "ui.plist",         "digits.plist",
        "digits_big.plist", "lights.plist",
        "prop_item.plist",  fmt::format("scene_{:03}.plist", chapterOf(game(), args.level_id))};
    // The bear of the tutorial and of the contest's rounds. Elsewhere only the dialogs at the end draw it, and it is
    // asked for once the end is in sight.
    const auto* level = game().levels.load_level_of_id(args.level_id);
    // The null test has to stand before `guide_list` is read. A level that cannot be loaded is
    // refused later, in create().
    if (args.activity_mode || !level || !level->guide_list.empty())
        sheets.emplace_back("puppets.plist");
    // Of the pets, only the one that plays.
    if (const auto pet = game().record.user_get_pet())
        preloadSheetsOf({pet->data->img});
    // The words between the contest's rounds.
    if (args.activity_mode)
        sheets.emplace_back("banners_contest.plist");
    preloadSheets(sheets);
}

bool MainGame::create(LayerPara& para)
{
    args_ = argumentsOf(para);
    const auto* level = game().levels.load_level_of_id(level_id());
    const auto pet = game().record.user_get_pet();
    // Leaves before the record, the music or the layout has been touched.
    if (!level || !pet)
        return false;

    game().record.user_set_updload_state(false);
    game_prevload(*this);
    game().audio.playMusic("BGM_02");

    main_ui_ = &loadLayout("qvui_main", layout_z);
    onClick(main_ui_->find("pauseBtn"), Feedback::press, [this] { openPausePanel(); });
    setup_ = makeSetup(*pet);
    // LevelFlow is a private base, so the conversion is allowed here but not inside emplace(),
    // which would be handed a MainGame.
    LevelFlow& flow = *this;
    // The braces evaluate from left to right: backdrop, layout, overlay. The layout must already
    // be loaded, since the view looks up its nodes there.
    view_.emplace(game(), LevelStage{addBackdrop(), *main_ui_, add({.z = overlay_z})}, flow, *level, setup_, *pet);

    reportStart();
    // Comes after the view is built, because onUpdate() uses `view_` without a test.
    setUpdateEnabled(true);
    return true;
}

rules::RunSetup MainGame::makeSetup(const Pet& pet)
{
    // A booster that was not chosen for this level counts as 0.
    const auto bought = [this](BoosterType type) { return args_.boosters.contains(type) ? booster(type).num : 0; };
    return {.seed = game().random.next(),
            .attempt = game().record.user_get_level_player_times(level_id()) + 1,
            .pet = {.level = pet.get_lv(),
                    .step = pet.get_gift_step(),
                    .time = static_cast<double>(pet.get_gift_time()),
                    .power = pet.get_gift_power(),
                    .score = pet.get_gift_score()},
            .boosters = {.step = static_cast<int>(bought(prop_type_step)),
                         .time = bought(prop_type_time),
                         .score = bought(prop_type_score)},
            .awards = args_.awards,
            .carryover = game().carryover};
}

Node& MainGame::addBackdrop()
{
    // At z -1 it lies under the layout and over the samples that game_prevload() draws at -2,
    // which it has to cover.
    auto& backdrop = add<Sprite>({.at = winSize.centre(), .z = -1, .name = "bgImage", .scale = 1.1F},
                                 fmt::format("scene_{:03}.jpg", chapterOf(game(), level_id())));
    coverScreen(backdrop);
    return backdrop;
}

std::string MainGame::analyticsName() const
{
    // Level 7 gives "level_007". The start and the end of a level are reported under this same
    // name, which lets the two be matched.
    return fmt::format("level_{:03}", level_id());
}

void MainGame::reportStart()
{
    game().analytics.startLevel(analyticsName());
    // These are the three types that makeSetup() reads. A chosen booster takes effect with the
    // start of the run, so it is reported as bought and used at once.
    for (const auto type : {prop_type_time, prop_type_step, prop_type_score}) {
        if (!args_.boosters.contains(type))
            continue;
        const std::string item(booster(type).item);
        game().analytics.buyItem(item);
        game().analytics.useItem(item);
    }
}

void MainGame::onUpdate(double, int)
{
    view_->onUpdate();
    // Under a dialog too, or its buttons would be heard only once it has gone.
    game().audio.onUpdate();
}

void MainGame::onDestroy()
{
    game().carryover = levelRun().carryover();
}

void MainGame::pauseSet()
{
    // Dialogs are counted because they can overlap: with two open the count is 2, closing one
    // leaves 1 and the run stays held, and closing the other lets it go on.
    ++pausing_dialogs_;
    view_->run().pauseSet();
}

void MainGame::pauseUnset()
{
    // Kept from falling below 0. At -1, the next dialog would raise the count to 0 and its closing
    // would lower it to -1 again, so the test for 0 would fail and the run would stay held.
    pausing_dialogs_ = std::max(pausing_dialogs_ - 1, 0);
    if (pausing_dialogs_ == 0)
        view_->run().pauseUnset();
}

bool MainGame::onKeyReleased(Key key)
{
    if (key == Key::back)
        openPausePanel();
    return true;
}

void MainGame::openPausePanel()
{
    // The pause button and the back key both end here, so this one test keeps either from pausing
    // a run that is not being played.
    if (levelRun().game_running())
        scene().pause("PausePanel", {.arguments = PauseArgs{level_id(), levelRun().game_mode(), args_.activity_mode,
                                                            args_.activity_round}});
}

void MainGame::openGoalBanner()
{
    scene().add("TargerPanel", {.arguments = TargerArgs{levelRun().game_mode()}});
}

void MainGame::doGuideAction()
{
    // Without tutorial steps `guide_` stays null, and guide_step() then answers 0.
    if (!levelRun().level_sets().guide_list.empty())
        guide_ = &add<Guide>({.z = guide_z}, view_->run());
}

int MainGame::guide_step() const
{
    return guide_ ? guide_->guide_step() : 0;
}

void MainGame::openPropBuy(PropType prop)
{
    scene().add("PropBuyPanel", {.arguments = PropBuyArgs{prop}});
}

void MainGame::spendProp(PropType prop)
{
    game().record.user_prop_change(prop, -1);
    game().analytics.useItem(fmt::format("prop_{:02}", static_cast<int>(prop)));
}

void MainGame::offerContinue(int)
{
    // The dialog is given only this callback, through which the chosen remedy returns to the run.
    const auto resume = guard([this](rules::Remedy remedy) { view_->run().onGameRemedy(remedy); });
    scene().add("RemedyPanel", {.arguments = RemedyArgs{levelRun().game_mode(), resume}});
}

void MainGame::endInSight()
{
    // Well before the result dialog opens, so that its first frame does not wait for the decoder.
    if (!std::exchange(end_in_sight_, true))
        preloadSheets({"puppets.plist"});
}

void MainGame::openResult(const rules::RunResult& result)
{
    engine().audio().stopMusic();
    main_ui_->setVisible(false);

    // A contest round goes to its settlement whether won or lost, and no medal counts as 0. Only
    // other levels open the win or lose dialog.
    const bool contest = levelRun().game_mode() == game_mode_activityA;
    if (contest)
        scene().add("SettlementPanel", {.arguments = SettlementArgs{args_.activity_mode, args_.activity_round,
                                                                    result.score, result.medal.value_or(0),
                                                                    result.level, levelRun().shared_data().awards()}});
    else if (result.won)
        scene().add("WinPanel", {.arguments = WinArgs{level_id(), result.score, result.star}, .zorder = result_z});
    else
        scene().add("LosePanel", {.arguments = LevelArgs{level_id()}, .zorder = result_z});

    // A contest round is reported as finished even when it was not won.
    if (contest || result.won)
        game().analytics.finishLevel(analyticsName());
    else
        game().analytics.failLevel(analyticsName());
}

} // namespace zizovu
