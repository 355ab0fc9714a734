/*
 * Shows and sounds what happens to pieces and fences. Effects that stay on a cell are added to the
 * board in its own coordinates, while birds, scores and bonus lights go on the overlay, for which
 * cell points are converted with absolute. burst is the general removal and hands pieces that can
 * be hit to chip. The one thing remembered between calls is the latest pet score label with its
 * sum.
 */
#include "client/play/effects/BoardEffects.h"

#include "client/common/Audio.h"
#include "client/common/Motions.h"
#include "client/play/board/CellTarget.h"
#include "engine/animation/Armature.h"
#include "rules/RunListener.h"

namespace zizovu {
namespace {

using rules::CellType;

constexpr Vec2 pet_score_point{400, 130};
constexpr float score_height = 28;

} // namespace

void BoardEffects::playOnce(std::string_view animation, std::string_view movement, Vec2 at, int z)
{
    board_.add<Armature>({.at = at, .z = z}, animation, movement).removeWhenDone();
}

void BoardEffects::emit(std::string_view particles, Vec2 at, int z)
{
    createPartical(board_, particles, {.at = at, .z = z});
}

void BoardEffects::burst(const rules::Cell& cell)
{
    if (auto* view = board_.viewOf(cell))
        view->removeAction();
    // Asked before the type, so a piece that can be hit is chipped whatever its type. An award
    // opens, and the rest burst into shards of their colour: colour 3 uses shards_3.plist.
    if (cell.can_impact) {
        chip(cell);
    } else if (cell.type == CellType::award) {
        playOnce("kaihongbao", "kaihongbao2", cell.point(), 128);
    } else {
        playOnce("baozha", "baozha", cell.point(), 125);
        emit("lz13.plist", cell.point(), 155);
        emit(fmt::format("shards_{}.plist", cell.color), cell.point(), 155);
    }
}

void BoardEffects::chip(const rules::Cell& cell)
{
    // Whatever is not a stone gets the wall's chips and sound.
    const bool stone = cell.type == CellType::stone;
    emit(stone ? "stone1.plist" : "zuan1.plist", cell.point(), stone ? 124 : 126);
    emit(stone ? "stone2.plist" : "zuan2.plist", cell.point(), stone ? 125 : 127);
    if (cell.audio_enable)
        audio_.playEffect(stone ? "stone" : "brick");
}

void BoardEffects::cutFence(const rules::Frame& frame)
{
    const auto at = rules::Chessboard::get_point(frame.position);
    board_.showFence(frame);
    emit("kuang1.plist", at, 129);
    // The frame must already hold the count that is left after the cut: above 0 adds a second
    // burst, and at 0 the grass sound plays if the frame allows it.
    if (frame.fence > 0)
        emit("kuang2.plist", at, 130);
    else if (frame.audio_enable)
        audio_.playEffect("grass");
}

void BoardEffects::explode(const rules::Cell& bomb)
{
    playOnce("bomb", "bomb", bomb.point(), 100);
}

void BoardEffects::flyBird(const rules::Cell& bird, Vec2 target, std::function<void()> arrived)
{
    // Without a view of this kind nothing flies, no sound plays and arrived is not called.
    auto* view = dynamic_cast<CellTarget*>(board_.viewOf(bird));
    if (!view)
        return;
    // The view is looked up before takeCell takes it off the board. Its start is the cell's point
    // in overlay coordinates, so the bird does not jump when it changes parents.
    overlay_.add(board_.takeCell(bird), {.at = board_.absolute(bird.point()), .z = 100, .name = "flyingBird"});
    view->doFly();
    view->run(scaleTo(1.3, 0.8));
    // Runs beside the shrinking above: 0.3 seconds of dipping and 1 of flight match its 1.3.
    // arrived is called before the bird removes itself.
    view->run(sequence(easeSineInOut(moveBy(0.3, {0, -30})), easeOut(moveTo(1, target), 0.5), call(std::move(arrived)),
                       removeSelf()));
    audio_.playEffect("fly");
}

Label& BoardEffects::floatScore(double points, Vec2 at)
{
    auto& number = overlay_.add<Label>({.at = at, .z = 100, .scale = 0.2F}, fmt::format("{}", points),
                                       TextStyle{.font = "font_14.fnt"});
    // The first sequence sets the label's life at 0.75 seconds; the fade only runs beside it.
    number.run(spawn(sequence(easeBackOut(scaleTo(0.15, 0.5)), delay(0.1), moveBy(0.5, {0, 100}), removeSelf()),
                     easeIn(fadeOut(0.8), 3)));
    return number;
}

void BoardEffects::floatPetScore(double points)
{
    // The label stands for 0.25 seconds and then rises 100 in 0.5, so it is within 28 of its start
    // for about 0.39 seconds. Shares of 50 and 30 in that time show 80 on one label; a later one
    // starts a new label and a new sum.
    if (pet_score_ && distance(pet_score_->position(), pet_score_point) < score_height) {
        pet_points_ += points;
        pet_score_->setText(fmt::format("{}", pet_points_));
    } else {
        pet_points_ = points;
        pet_score_ = floatScore(points, pet_score_point);
    }
}

void BoardEffects::sendBonusLight(Vec2 from, const rules::Cell& target)
{
    const auto to = board_.absolute(target.point());
    const float rotation = getAngle({to.x - from.x, from.y - to.y}) - 90;
    auto& light = overlay_.add<Sprite>({.at = from, .z = 130, .rotation = rotation, .opacity = 0}, "bonuslight_01.png");
    // Two actions at once: the glow lasts 0.5 seconds, while the flight below keeps to the rules'
    // duration and does the removal.
    light.run(sequence(fadeIn(0.2), delay(0.1), easeIn(fadeOut(0.2), 3)));
    light.run(sequence(moveTo(rules::duration::bonus_light, to), removeSelf()));
}

void BoardEffects::landBonusLight(const rules::Cell& target)
{
    // sendBonusLight does not start this; the caller plays it when the light has arrived.
    playOnce("bonus", "bonus", target.point(), 120);
    audio_.playEffect("bonus_cell");
}

} // namespace zizovu
