/*
 * Puts short-lived pictures over the board. Each call starts a sequence that grows, holds, fades
 * and finally removes the picture, and nothing is remembered afterwards, so several banners can be
 * up at once and their z decides which covers which. Bonus time is an armature that goes when its
 * movement is done.
 */
#include "client/play/effects/Banners.h"

#include "base/PlayArea.h"
#include "client/common/Audio.h"
#include "client/common/Palette.h"
#include "engine/Label.h"
#include "engine/animation/Armature.h"

namespace zizovu {
namespace {

constexpr Vec2 centre = winSize.centre();

} // namespace

Sprite& Banners::add(std::string_view picture, Vec2 at, int z)
{
    // At scale 0 nothing shows until the caller's sequence scales the picture up, which also hides
    // it during a leading delay.
    return overlay_.add<Sprite>({.at = at, .z = z, .name = "banner", .scale = 0}, picture);
}

void Banners::praise(int grade)
{
    // Grade 3 shows bonus_003.png and plays bonus_03: the picture's number has three digits and
    // the sound's two.
    add(fmt::format("bonus_{:03}.png", grade), {centre.x, 0.6 * winSize.height}, 101)
        .run(sequence(delay(0.5), scaleTo(0.1, 1), scaleTo(0.1, 0.8), delay(0.5), fadeOut(0.25), removeSelf()));
    audio_.playEffect(fmt::format("bonus_{:02}", grade));
}

void Banners::stuck()
{
    add("bonus_006.png", centre, 100)
        .run(sequence(scaleTo(0.1, 1.2), scaleTo(0.05, 1), delay(0.5), fadeOut(0.5), removeSelf()));
}

void Banners::won()
{
    add("t_47.png", centre, 102)
        .run(sequence(easeElasticOut(scaleTo(0.2, 1), 1), delay(0.5), easeIn(fadeOut(1.5), 3), removeSelf()));
}

void Banners::nextRound(int round)
{
    // The glow, the round and the closing words start at different times but are all gone after
    // 2.7 seconds; here that is 0.9 + 0.2 + 1.2 + 0.4.
    overlay_.add<Sprite>({.at = centre, .z = 99, .size = {760, 460}, .opacity = 0, .color = night}, "fx_glow.png")
        .run(sequence(delay(0.9), fadeIn(0.2), delay(1.2), fadeOut(0.4), removeSelf()));

    // The group's origin is the seam between word and number: the picture ends there and the
    // number starts 10 to its right, so a longer number grows away from the word.
    auto& group = overlay_.add({.at = {0.6F * winSize.width, centre.y}, .z = 100, .scale = 0});
    group.add<Sprite>({.anchor = {1, 0.5}}, "activity_22.png");
    group.add<Label>({.at = {10, 0}, .anchor = {0, 0.5}}, std::to_string(round), TextStyle{.font = "font_14.fnt"});
    group.run(sequence(delay(1), easeElasticOut(scaleTo(0.2, 1)), delay(0.5), easeIn(fadeOut(1), 3), removeSelf()));

    add("activity_36.png", centre, 101)
        .run(sequence(delay(1.5), scaleTo(0.1, 1.2), scaleTo(0.1, 1), easeIn(fadeOut(1), 3), removeSelf()));
}

void Banners::bonusTime()
{
    overlay_.add<Armature>({.at = centre, .z = 10}, "bounus", "bonustime").removeWhenDone();
    audio_.playEffect("bonustime");
}

} // namespace zizovu
