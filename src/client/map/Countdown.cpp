/*
 * Counts seconds down and touches the icons only when the whole second changes.
 */
#include "client/map/Countdown.h"

#include "core/Calendar.h"

namespace zizovu {

Countdown::Countdown(std::vector<Node*> icons, std::optional<Time> seconds)
    : icons_(std::move(icons)), left_(static_cast<double>(seconds.value_or(-1)))
{
    update(0);
}

void Countdown::update(double dt)
{
    // Stops at -1, the hidden state: 0.4 floors to 0 and still shows, while -0.1 floors to -1 and
    // hides.
    left_ = std::max(left_ - dt, -1.0);
    const auto whole = static_cast<Time>(std::floor(left_));
    if (std::exchange(shown_, whole) == whole)
        return;
    for (auto* icon : icons_) {
        icon->setVisible(whole >= 0);
        if (whole >= 0)
            icon->find<Label>("timeLabel").setText(countdownText(whole));
    }
}

} // namespace zizovu
