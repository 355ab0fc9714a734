#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

struct GuideArgs {
    std::string msgLabel;
    /// The target's centre, counted from the corner of the full screen.
    Vec2 hand{200, 200};
    /// Half the target's width and height.
    Size reach{43, 53};
    /// There is no target: after a moment any touch closes the notice.
    bool skip = false;
};

/// A word from the mascot. It goes with a touch on the control that it points at, and that touch presses the control.
class GuidePanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;

    bool create(LayerPara& para) override;

private:
    void pointAt(const Rect& target);
    void addBackdropAround(const Rect& target);
    bool isHit(Vec2 at) const;
    bool onCellTouchBegin(const Touch& touch) override;

    std::optional<Rect> target_;
    Time opened_at_ = 0;
    Callback close_func_;
};

void openGuidePanel(Game& game, GuideArgs args, Callback close_func = {});

} // namespace zizovu
