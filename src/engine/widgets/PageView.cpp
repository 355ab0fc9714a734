#include "engine/widgets/PageView.h"

namespace zizovu {
namespace {

constexpr float flick_speed = 250; ///< A flick this fast turns the page, however short it is.

} // namespace

void PageView::scrollToPage(int page, double seconds)
{
    page = std::clamp(page, 0, std::max(pageCount() - 1, 0));
    scrollToDistance(static_cast<float>(page) * size().width, seconds);
    if (std::exchange(page_, page) != page && on_page_changed_)
        on_page_changed_(page);
}

void PageView::reveal(float distance)
{
    scrollToPage(static_cast<int>(inPages(distance)), 0);
}

void PageView::released()
{
    const float pages = inPages(scrolledDistance());
    const float speed = motion().velocity();
    const float page = speed > flick_speed    ? std::ceil(pages)
                       : speed < -flick_speed ? std::floor(pages)
                                              : std::round(pages);
    scrollToPage(static_cast<int>(page));
}

void PageView::turnWheel(float notches)
{
    // One page at a time, however many notches a wheel or a touchpad sends meanwhile.
    if (notches != 0 && motion().destination() == scrolledDistance())
        scrollToPage(page_ + (notches > 0 ? 1 : -1));
}

} // namespace zizovu
