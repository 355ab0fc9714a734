#pragma once

#include "engine/widgets/ListView.h"

namespace zizovu {

/// Pages side by side, each a row of the view's size. It always comes to rest on one. Pages count from 0.
class PageView : public ListView {
public:
    static constexpr double turn_seconds = 0.35;

    explicit PageView(Engine& engine, Size size = {}) : ListView(engine, size, Axis::horizontal) {}

    int pageCount() const { return static_cast<int>(rows().size()); }
    /// The page that is shown, or being turned to.
    int currentPage() const { return page_; }
    /// Stops at the first and the last page.
    void scrollToPage(int page, double seconds = turn_seconds);
    void onPageChanged(std::function<void(int page)> handler) { on_page_changed_ = std::move(handler); }

protected:
    void reveal(float distance) override;
    void released() override;
    void turnWheel(float notches) override;

private:
    float inPages(float distance) const { return size().width > 0 ? distance / size().width : 0; }

    int page_ = 0;
    std::function<void(int)> on_page_changed_;
};

} // namespace zizovu
