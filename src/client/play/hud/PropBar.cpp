/*
 * Lays out the level's props as buttons, hands clicks to the run, and copies the record's stock to
 * the badges on each update. The run's input state switches touches for the whole bar at once.
 */
#include "client/play/hud/PropBar.h"

#include "client/common/Buttons.h"
#include "client/common/Game.h"
#include "rules/LevelRun.h"

namespace zizovu {

PropBar::PropBar(Game& game, Node& propItems, rules::LevelRun& run) : game_(game), propItems_(propItems), run_(run)
{
    int place = 0;
    for (const auto type : run.level_sets().prop_list) {
        // Counted before the check, so an empty entry leaves a gap and later props keep their
        // places.
        ++place;
        if (type)
            addButton(place, *type);
    }
}

void PropBar::addButton(int place, PropType type)
{
    const auto bar = propItems_.size();
    // Centres each button in an equal share: with a width of 400 and 4 entries, place 1 stands at
    // 50 and place 2 at 150.
    const Vec2 at{(place - 0.5) * bar.width / std::ssize(run_.level_sets().prop_list), bar.height / 2};
    auto& button = propItems_.add<Prop>({.at = at, .name = fmt::format("prop_{}", place)}, type);
    // The stock is read at the click, not when the button is built.
    onClick(game_, button, Feedback::press,
            [this, type] { run_.setSelectProp(type, game_.record.user_prop_get(type)); });
    propItems_list_.push_back(&button);
}

void PropBar::onUpdate()
{
    propItems_.setTouchesEnabled(run_.takesInput());
    for (auto* button : propItems_list_)
        button->onCountChange(game_.record.user_prop_get(button->type()));
}

void PropBar::showSelection(std::optional<PropType> selected)
{
    for (auto* button : propItems_list_)
        button->showSelection(selected);
}

void PropBar::suggestProp()
{
    // The flag is set before the list is looked at, so a call on an empty bar uses up the
    // suggestion too.
    if (!std::exchange(suggested_, true) && !propItems_list_.empty())
        game_.engine.random().pick(propItems_list_)->startBobbing();
}

} // namespace zizovu
