/*
 * Offers the reward for the current star milestone, shows the progress towards it and plays its
 * claiming. A refresh sets the button, labels, bar and item icons from the milestone and the
 * player's stars. A press claims first, then blocks the button and waits for the animation before
 * refreshing to the next state. Unless the claim brings a reveal time of its own, the icons fade
 * and lights fly from them to the mascot.
 */
#include "client/store/AwardPanel.h"

#include "client/common/AwardIcon.h"
#include "engine/widgets/ProgressBar.h"

namespace zizovu {

namespace {

constexpr double shortest_item_flight = 1;
/// From the centre of one item's slot to that of the next.
constexpr float item_slot_pitch = 104;

Vec2 somewhereNear(Vec2 point, Random& random)
{
    constexpr double reach = 50;
    return point + Vec2{random.between(-reach, reach), random.between(-reach, reach)};
}

} // namespace

bool AwardPanel::create(LayerPara& para)
{
    auto& panel = loadPanel("qvui_award", "awardPanel");
    characterSpr = &add<Armature>({.z = 1, .name = "mascot"}, "winlost.ExportJson", "jiaoc1");
    // The negative x scale mirrors the figure, so that it faces the other way.
    characterSpr->setScale({-1, 1});
    slideMascot(50);

    para.io_event = true;
    dialogInit(para);

    onClick(panel.find("getBtn"), Feedback::throb, [this] {
        // No value means that the claim failed; the button then stays disabled and no refresh is
        // scheduled. Otherwise the value is the number of seconds to wait.
        const auto wait = getAward();
        enableClaim(false);
        if (wait)
            after(*wait, [this] { resetAward(); });
    });
    resetAward();
    return true;
}

void AwardPanel::onPlayShow()
{
    // The mascot starts at x 600 and slides to 400; closing moves it back by the same 200.
    characterSpr->setPosition({600, 250});
    slideMascot(-200);
}

void AwardPanel::onPlayClose()
{
    slideMascot(200);
}

void AwardPanel::slideMascot(float distance)
{
    characterSpr->run(easeBackInOut(moveBy(0.8, {distance, 0})));
}

void AwardPanel::resetAward()
{
    const bool claimable = game().milestones.check();
    // The button is set before the early return, so its state is right even when no milestone is
    // left.
    enableClaim(claimable);
    const auto* milestone = game().milestones.current();
    if (!milestone)
        return;
    const int stars = game().record.user_star_get();
    dialogPanel->find("title").find<Label>("numLabel").setText(milestone->star);
    auto& missing = dialogPanel->find("targer");
    missing.find<Label>("numLabel").setText(std::max(milestone->star - stars, 0));
    // "0 more stars" would hide that the reward is there to take.
    missing.setVisible(!claimable);
    dialogPanel->find("readyLabel").setVisible(claimable);
    // The divisor is at least 1, which avoids dividing by zero for a step of 0 stars. With 30
    // stars of 40 the bar stands at 75.
    dialogPanel->find<ProgressBar>("progress").setPercent(100.0 * stars / std::max(milestone->star, 1));
    // A full bar reads as done; more stars than the step needs would read as a fault.
    dialogPanel->find<Label>("progressLabel")
        .setText(fmt::format("{}/{}", std::min(stars, milestone->star), milestone->star));
    showItems(awardItems(milestone->award_data));
}

void AwardPanel::showItems(const std::vector<AwardItem>& items)
{
    // The old icons leave before new ones are added, including those faded out by a claim, which
    // are still children of their slots.
    for (auto* item : std::exchange(items_, {}))
        item->removeFromParent();
    // Slots are looked up from item_01 until the layout has no further one, so items beyond the
    // last slot are not shown. Slots without an item are hidden.
    for (std::size_t index = 0; auto* slot = dialogPanel->tryFind(fmt::sprintf("item_%02d", index + 1)); ++index) {
        slot->setVisible(index < items.size());
        if (slot->visible())
            items_.push_back(
                &slot->add(get_award_icon(game(), items[index]), {.at = slot->size().centre(), .name = "item"}));
    }
    // The slots in use stand about the middle of their shelf.
    auto place = -0.5F * static_cast<float>(std::ssize(items_) - 1);
    for (const auto* item : items_) {
        auto* slot = item->parent();
        if (const auto* shelf = slot ? slot->parent() : nullptr)
            slot->setPosition({shelf->size().centre().x + item_slot_pitch * place, slot->position().y});
        ++place;
    }
}

void AwardPanel::enableClaim(bool on)
{
    auto& button = dialogPanel->find("getBtn");
    button.setTouchesEnabled(on);
    buttonGrayed(button, on);
}

std::optional<double> AwardPanel::getAward()
{
    const auto reveal = game().milestones.claim();
    toast(reveal ? "领取成功" : "星星不达标啦");
    // A positive time from the claim is passed on as it is, and the flight below is left out.
    if (!reveal || *reveal > 0)
        return reveal;
    // A single flight can take as little as 0.65 seconds, so the wait has a floor of one second;
    // beyond that the slowest item decides.
    double longest = shortest_item_flight;
    for (auto* item : items_)
        longest = std::max(longest, flyToMascot(*item));
    return longest;
}

double AwardPanel::flyToMascot(Node& item)
{
    auto& random = game().random;
    const double pace = random.between(0.5, 1);
    const double swell = 0.5 * pace;
    const double travel = random.between(0.3, 1) * pace;
    // The light is a child of the panel, not of the slot, so its start is converted to the panel's
    // coordinates, in which the mascot's position is also given.
    const auto from = toLocal(item.worldPosition()) + Vec2{-50, 20};
    const auto to = characterSpr->position() - Vec2{25, 20};
    const auto first_control = somewhereNear(from, random);
    const auto second_control = somewhereNear(to, random);

    item.run(fadeOut(0.5));
    auto& light = add<Sprite>({.at = from, .z = 3, .name = "light", .scale = 0}, "light_02.png");
    light.run(sequence(scaleTo(swell, 3),
                       spawn(bezierTo(travel, first_control, second_control, to), scaleTo(travel, 1)), fadeOut(swell),
                       removeSelf()));
    // Growing and fading each take one swell. At a pace of 1 and the longest travel, that is 2 *
    // 0.5 + 1 = 2 seconds.
    return 2 * swell + travel;
}

} // namespace zizovu
