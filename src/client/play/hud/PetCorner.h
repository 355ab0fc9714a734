#pragma once

#include "client/player/Pet.h"
#include "core/Steps.h"
#include "engine/animation/Armature.h"
#include "engine/widgets/ProgressBar.h"

namespace zizovu {

/// The pet, its power bar and the special that it would summon next.
class PetCorner {
public:
    PetCorner(Node& petLayer, const Pet& pet);

    void onUpdate(double power);

    Node& petSprite() const { return petSprite_; }

private:
    void setSkill(bool on);

    Node& petSprite_;
    ProgressBar& powerProgress_;
    Node& skill_;
    Node& skill_effect_02_; ///< The halo.
    Node& skill_lv_;
    Node& skill_base_;
    Armature& skill_effect_;
    int shown_power_ = 0;
    Throttle pet_anim_;
};

} // namespace zizovu
