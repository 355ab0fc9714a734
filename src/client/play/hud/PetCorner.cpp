/*
 * Draws the pet and a power bar that creeps up towards the real power. Once the bar itself is
 * full, the base special gives way to the stronger one with its halo, and an emptied bar brings
 * the base back.
 */
#include "client/play/hud/PetCorner.h"

#include "client/common/PetSprites.h"
#include "client/play/board/CellEffect.h"
#include "engine/Engine.h"
#include "rules/Scoreboard.h"

namespace zizovu {
namespace {

Node& addPet(Node& place, const Pet& pet)
{
    return place.add(create_sprite(place.engine(), pet, false), {.at = place.size().centre()});
}

} // namespace

PetCorner::PetCorner(Node& petLayer, const Pet& pet)
    : petSprite_(addPet(petLayer.find("pet"), pet)), powerProgress_(petLayer.find<ProgressBar>("powerProgress")),
      skill_(petLayer.find("skill")),
      skill_effect_02_(skill_.add<Sprite>({.scale = 0.5F, .opacity = 100, .visible = false}, "a_039.png")),
      skill_lv_(
          skill_.add(cell_effect_sprtie(skill_.engine(), pet.get_lv() + 1), {.name = "skill_lv", .visible = false})),
      skill_base_(skill_.add(cell_effect_sprtie(skill_.engine(), 1), {.name = "skill_base"})),
      skill_effect_(skill_.add<Armature>({.visible = false}, "bianskill").hideWhenDone())
{
    powerProgress_.setPercent(0);
    skill_effect_02_.run(forever(rotateBy(2, 360)));
}

void PetCorner::onUpdate(double power)
{
    // The visibility of skill_lv_ doubles as the remembered state, so setSkill runs only at a
    // change and its jump is not restarted on each update.
    if (const bool full = shown_power_ >= rules::full_power; full != skill_lv_.visible())
        setSkill(full);
    // Rises by at most 1 an update but falls at once: from 40, a power of 62.3 gives min(41, 63) =
    // 41, and a power of 0 gives 0.
    shown_power_ = std::min(shown_power_ + 1, static_cast<int>(std::ceil(power)));
    powerProgress_.setPercent(shown_power_);
    if (pet_anim_.check_interval(skill_.engine().time(), 3))
        doJump(petSprite_);
}

void PetCorner::setSkill(bool on)
{
    skill_lv_.setVisible(on);
    skill_effect_02_.setVisible(on);
    skill_base_.setVisible(!on);
    if (on) {
        skill_lv_.run(jumpBy(0.25, {}, 5));
        skill_effect_.play("bianskill").setVisible(true);
    }
}

} // namespace zizovu
