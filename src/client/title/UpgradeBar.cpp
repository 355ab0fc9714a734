#include "client/title/UpgradeBar.h"

#include "base/FrameAnimations.h"
#include "core/Math.h"

namespace zizovu {

UpgradeBar::UpgradeBar(Engine& engine)
    : Node(engine), cover_(add<Sprite>({.z = 1}, "loading_08.png")), marker_(add<Sprite>({.z = 4})),
      whole_cover_(cover_.picture())
{
    add(createAnimation(engine, "upgrading.plist", 6, {.frame_time = 0.04, .loop = true}));
    add<Sprite>({.z = 2}, "loading_07.png");
    showPercent(0);
    setTicking(true);
}

void UpgradeBar::report(int percent)
{
    upgrade_percent = std::clamp(percent, 0, 100);
}

void UpgradeBar::tick()
{
    if (shown_ != upgrade_percent)
        showPercent(tendency(shown_, upgrade_percent));
}

void UpgradeBar::showPercent(int percent)
{
    constexpr double length = 244;
    constexpr int nearly_there = 70;

    shown_ = percent;
    const double filled = length * percent / 100;
    cover_.setPicture(whole_cover_.part({{filled, 0}, {length - filled, whole_cover_.size.height}}));
    cover_.setPosition({filled / 2, 0});
    marker_.setPosition({filled - length / 2, 0});
    marker_.setPicture(percent > nearly_there ? "loading_09.png" : "loading_10.png");
}

} // namespace zizovu
