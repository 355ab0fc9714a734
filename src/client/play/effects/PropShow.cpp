/*
 * Plays the use of a prop: an animation at the target, a sound and, for some props, a shade that
 * lifts when the prop acts. All that differs between props is read from one table row.
 */
#include "client/play/effects/PropShow.h"

#include "base/PlayArea.h"
#include "client/common/Audio.h"
#include "client/common/Shading.h"
#include "engine/animation/Armature.h"
#include "rules/Props.h"

namespace zizovu {
namespace {

struct Presentation {
    std::string_view movement;
    // The animation is removed after this time, whether or not its movement has ended.
    double seconds;
    bool dimmed;
    /// It swings in from the right, and is mirrored where it would leave the screen.
    bool from_the_side;
};

/// By prop id. Clearing the board shows nothing.
constexpr std::array<Presentation, 6> presentations{{
    {"item1", 2, true, true},
    {"item2", 2, true, true},
    {"tiem3_1", 1.5, false, true},
    {"item5", 1.5, true, false},
    {"item6", 1.5, true, false},
    {"item4", 1, true, false},
}};

constexpr int prop_z = 20;

} // namespace

void playPropShow(Node& overlay, Audio& audio, PropType prop, std::optional<Vec2> target)
{
    if (prop == prop_type_all)
        return;
    // Ids start at 1, so id 3 reads the row at index 2, "tiem3_1". A new prop needs a row at its
    // own place.
    const auto& show = presentations[prop - 1];
    const auto at = target.value_or(winSize.centre());
    auto& animation = overlay.add<Armature>({.at = at, .z = prop_z}, "item", show.movement);
    // A target at the very centre is not mirrored, and so neither is a show without a target.
    if (show.from_the_side && at.x > winSize.centre().x)
        animation.setScale({-1, 1});
    animation.run(sequence(delay(show.seconds), removeSelf()));
    audio.playEffect(fmt::format("prop_{:02}", static_cast<int>(prop)));

    if (show.dimmed) {
        showBlackBase(overlay, prop_z - 1);
        // Timed by the rules and not by the row's seconds, so the level lights up when the prop
        // acts, even if the animation runs on.
        overlay.after(rules::propActionDelay(prop), [&overlay] { hideBlackBase(overlay); });
    }
}

} // namespace zizovu
