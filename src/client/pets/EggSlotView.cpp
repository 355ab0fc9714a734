/*
 * Draws one hatchery slot: its cover, egg, particles and either a ripe mark or a countdown.
 * `begin` fixes whether the slot is open, and `draw` can then be called every second: it compares
 * the new look with the one shown and rebuilds the egg only on a change, while the countdown is
 * written afresh.
 */
#include "client/pets/EggSlotView.h"

#include "client/player/Eggs.h"
#include "engine/Label.h"
#include "engine/animation/Particles.h"
#include "engine/widgets/ProgressBar.h"

#include <fmt/printf.h>

namespace zizovu {
namespace {

struct SlotNames {
    std::string_view panel;
    std::string_view ripe_picture;
    std::string_view cover;
    std::string_view progress;
};

constexpr std::array<SlotNames, egg_slot_count> slot_names{{
    {"Panel_1", "Image_7", "", "Image_11_0"},
    {"Panel_2", "Image_7_0_1", "Image_31_1", "Image_11_1"},
    {"Panel_3", "Image_7_0_2", "Image_31_2", "Image_11_2"},
    {"Panel_4", "Image_7_0", "Image_31", "Image_11"},
}};

constexpr auto closed_egg = "dd5.png";

const SlotNames& namesOfSlot(int number)
{
    // Slots count from 1 and the table from 0; `at` throws for a number outside 1 to
    // `egg_slot_count`.
    return slot_names.at(number - 1);
}

} // namespace

EggSlotView::EggSlotView(const Eggs& eggs, Node& hatchery, int number)
    : eggs_(eggs), number_(number), panel_(hatchery.find(namesOfSlot(number).panel)),
      ripe_picture_(hatchery.find(namesOfSlot(number).ripe_picture)),
      cover_(namesOfSlot(number).cover.empty() ? nullptr : &hatchery.find(namesOfSlot(number).cover)),
      progress_(hatchery.find(namesOfSlot(number).progress)), nest_(panel_.add({.z = -1}))
{
}

void EggSlotView::begin()
{
    open_ = eggs_.slot(number_).enable;
    if (cover_)
        cover_->setVisible(!open_);
    draw();
}

void EggSlotView::draw()
{
    const Look look{open_ ? eggs_.eggIn(number_).display : closed_egg, open_, open_ && eggs_.isRipe(number_)};
    // Without this test each call would start the egg's movement and its particles over. `shown_`
    // is empty at first, so the first draw builds the egg.
    if (std::exchange(shown_, look) != look)
        rebuildEgg(look);
    ripe_picture_.setVisible(look.ripe);
    progress_.setVisible(look.open && !look.ripe);
    if (progress_.visible())
        drawProgress();
}

void EggSlotView::rebuildEgg(const Look& look)
{
    nest_.removeAllChildren();
    auto& egg = nest_.add<EggSprite>({.at = {panel_.size().width / 2, 0}, .name = "egg"});
    // A closed slot holds the first pose of the ripe egg's movement.
    egg.show(look.picture, look.ripe || !look.open);
    if (look.open)
        nest_.add<Particles>({.at = panel_.size().centre(), .z = look.ripe ? -1 : 1},
                             look.ripe ? "lz52.plist" : "lz53.plist");
    else
        egg.stop();
}

void EggSlotView::drawProgress()
{
    // An hour, two minutes and five seconds, 3725 in all, are written as 01/02/05.
    const Time left = eggs_.secondsLeft(number_);
    // At least 1, as it is a divisor. With 900 of 3600 seconds left the bar stands at 75 percent.
    const auto whole = static_cast<double>(std::max<Time>(eggs_.eggIn(number_).ripe_need_time, 1));
    progress_.find<ProgressBar>("ProgressBar_12").setPercent((1 - static_cast<double>(left) / whole) * 100);
    // The clock's font draws a slash as a colon.
    progress_.find<Label>("AtlasLabel_13")
        .setText(fmt::sprintf("%02d/%02d/%02d", left / 3600, left / 60 % 60, left % 60));
}

} // namespace zizovu
