/*
 * Joins a running level to what the player sees and hears. onUpdate() steps the run and then the
 * board and HUD, while touches on the board are turned into a cell index and handed to the run.
 * The run reports back through the listener methods, which pass each event to the board, effects,
 * skills, banners or HUD. What reaches beyond the picture, such as the tutorial, goes to
 * LevelFlow.
 */
#include "client/play/LevelView.h"

#include "base/PlayArea.h"
#include "client/common/Game.h"
#include "client/common/Shading.h"
#include "client/common/Toast.h"
#include "client/play/effects/GiftIntro.h"
#include "client/play/effects/PropShow.h"

namespace zizovu {
namespace {

constexpr Color blast_gloom = rgb(0x2d2b2e);

BoardView& addBoard(Node& gameLayer, const rules::Chessboard& board)
{
    return gameLayer.add<BoardView>({.at = gameLayer.size().centre(), .name = "boardLayer"}, board);
}

} // namespace

// Members are built in the order the class declares them, and that order matters: the board is
// made from `run_`, and the effects and skills from `board_`. The run receives this listener
// before those parts exist, so it must not report events from its constructor.
LevelView::LevelView(Game& game, LevelStage stage, LevelFlow& flow, const rules::LevelSets& level,
                     const rules::RunSetup& setup, const Pet& pet)
    : game_(game), stage_(stage), flow_(flow), pet_(pet), run_(level, setup, *this),
      board_(addBoard(stage.main_ui.find("gameLayer"), run_.board())), effects_(board_, stage.overlay, game.audio),
      skills_(board_, stage.overlay, game.audio), banners_(stage.overlay, game.audio),
      hud_(game, stage.main_ui, run_, pet)
{
    setTouchInput();
}

void LevelView::onUpdate()
{
    run_.onUpdate();
    // Tested after the step, so a pause that begins during it already holds the board and HUD in
    // this frame.
    if (run_.pause_enable())
        return;
    board_.onUpdate();
    hud_.onUpdate();
}

void LevelView::setTouchInput()
{
    board_.onTouch({.began = [this](const Touch& touch) {
        return run_.onCellTouch(run_.board().get_index(get_reset_point(game_.engine, touch.at)));
    }});
}

void LevelView::withView(const Cell& cell, const std::function<void(CellView&)>& action)
{
    if (auto* view = board_.viewOf(cell))
        action(*view);
}

void LevelView::introStarted()
{
    stage_.overlay.add<GiftIntro>({.z = 100}, pet_, hud_.pet.petSprite());
    stage_.main_ui.playTimeline("Animation1");
}

void LevelView::playStarted()
{
    hud_.pet.petSprite().setVisible(true);
    game_.button_enable = true;
    flow_.doGuideAction();
}

void LevelView::playResumed()
{
    game_.button_enable = true;
}

void LevelView::cellCracked(const Cell& cell)
{
    cellCountChanged(cell);
    cellShaken(cell);
    effects_.chip(cell);
}

void LevelView::cellCountChanged(const Cell& cell)
{
    withView(cell, [&](CellView& view) { view.redraw(cell); });
}

void LevelView::cellRecoloured(const Cell& cell)
{
    withView(cell, [&](CellView& view) {
        view.redraw(cell);
        view.grow(0, rules::duration::growth);
    });
}

void LevelView::cellRemoved(const Cell& cell)
{
    // A bird flies to the goal in the HUD, which welcomes it through the callback; every other
    // piece bursts.
    if (cell.type == rules::CellType::bird)
        effects_.flyBird(cell, hud_.goal.target(), [this] { hud_.goal.welcomeBird(); });
    else
        effects_.burst(cell);
}

void LevelView::groupPopped(const Cell&, int praise)
{
    game_.audio.playEffect("cell");
    if (praise > 0)
        banners_.praise(praise);
}

void LevelView::previewStarted(const Cell& cell, rules::EffectType skill, bool dimmed)
{
    skills_.play_anim(cell, skill);
    // previewEnded() must be given the same `dimmed`, or the dark layer stays up.
    if (dimmed)
        showBlackBase(stage_.overlay);
}

void LevelView::previewEnded(bool dimmed)
{
    if (dimmed)
        hideBlackBase(stage_.overlay);
}

void LevelView::skillFired(rules::EffectType skill, const Cell* centre)
{
    // Without a centre there is no blast, but the backdrop still darkens and the layout's timeline
    // still plays.
    if (centre)
        skills_.blast(*centre, skill);
    // A second skill within the 0.6 seconds of the tint would otherwise leave two sequences
    // pulling at the colour. The new one ends on plain white, so cutting the old one short leaves
    // no stain.
    stage_.bgSpr.stopAllActions();
    stage_.bgSpr.run(sequence(tintTo(0.3, blast_gloom), tintTo(0.3, white)));
    stage_.main_ui.playTimeline("doudong");
}

void LevelView::hintShown(std::span<Cell* const> cells)
{
    for (const auto* cell : cells)
        withView(*cell, &CellView::doLight);
}

void LevelView::cellShrinks(const Cell& cell, double delay)
{
    withView(cell, [delay](CellView& view) { view.shrink(delay); });
}

void LevelView::cellGrows(const Cell& cell)
{
    cellRecoloured(cell);
}

void LevelView::propRefused(PropType)
{
    game_tips(game_, "没有符合使用条件");
}

void LevelView::propStarted(PropType prop, const Cell* target)
{
    // The overlay does not share the board's coordinates, so the target's point is converted
    // first. A prop without a target passes no point.
    playPropShow(stage_.overlay, game_.audio, prop,
                 target ? std::optional(board_.absolute(target->point())) : std::nullopt);
}

} // namespace zizovu
