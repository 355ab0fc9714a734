#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

/// Ends a won level: records it, shows its stars one by one and their reward, and leads back to the map.
class WinPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;

private:
    void wireButtons(int level_id);
    void showStar(int number);
    void flyRewards();
    /// Flies a picture from a star to a counter, which then shows `total` when there is one.
    void fly(std::string_view picture, int star, int counter, std::optional<int> total);

    LevelWin win_;
};

} // namespace zizovu
