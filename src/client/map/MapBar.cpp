/*
 * Moves a bar's items together by one offset and places the red dot on map buttons.
 */
#include "client/map/MapBar.h"

#include "client/common/RedDot.h"

namespace zizovu {

void MapBar::slide(bool away, double seconds)
{
    // The moves are relative, so repeating one would shift the items twice.
    if (std::exchange(away_, away) == away)
        return;
    for (auto* item : items_)
        item->run(easeBackInOut(moveBy(seconds, away ? way_out_ : -way_out_)));
}

void setBadge(Node& button, bool on, bool wobble)
{
    constexpr float inset = 14;
    setWarnEnable(button, on, {button.size().width - inset, button.size().height - inset}, wobble);
}

} // namespace zizovu
