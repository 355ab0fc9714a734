/*
 * Draws a special piece as a gem with a face over it and a pulsing light behind, and builds a
 * loose icon from the same face pictures. The level picks the set of face frames; the idle hook
 * animates the face.
 */
#include "client/play/board/CellEffect.h"

#include "engine/Engine.h"

namespace zizovu {
namespace {

constexpr double glow_time = 0.8;

std::string faceFrames(int level)
{
    // Levels count from 1 but pictures from 00: level 5 gives "skillPet_04", and level 0 shares
    // "skillPet_00" with level 1.
    return fmt::format("skillPet_{:02}", std::max(level, 1) - 1);
}

} // namespace

std::unique_ptr<Node> cell_effect_sprtie(Engine& engine, int level)
{
    auto icon = engine.make();
    icon->add<Sprite>({}, "skillPet_body.png");
    icon->add<Sprite>({}, faceFrames(level) + "_01.png");
    return icon;
}

// `face_frames_` must stay declared before `face_`, whose initializer reads it.
CellEffect::CellEffect(Engine& engine, const rules::Cell& cell)
    : CellNormal(engine, cell, IdleWait{}), face_frames_(faceFrames(cell.effect_type)),
      face_(body().add<Sprite>({.z = 2}, face_frames_ + "_01.png"))
{
    body().add<Sprite>({.at = {0, -15}, .z = -1}, "skillPet_Shader.png");
    body().add<Sprite>({.z = -2}, "skill_ligth.png").run(forever(sequence(fadeOut(glow_time), fadeIn(glow_time))));
}

void CellEffect::doLigthAnim()
{
    // Two actions run side by side: the endless turn, and a fade in and out that removes the
    // sprite after 1.6 s and so ends the turn too.
    auto& rays = body().add<Sprite>({.z = -2, .opacity = 0}, "skilllight_01.png");
    rays.run(forever(rotateBy(2, 360)));
    rays.run(sequence(fadeIn(glow_time), fadeOut(glow_time), removeSelf()));
}

void CellEffect::onIdle()
{
    face_.run(blink(face_frames_));
    // The jump has no displacement, so the face comes down where it started, even while it blinks.
    if (engine().random().random_check(1, 2))
        face_.run(jumpBy(0.25, {}, 5));
}

} // namespace zizovu
