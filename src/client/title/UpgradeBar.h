#pragma once

#include "engine/Sprite.h"

namespace zizovu {

/// The progress of an update's download. It fills smoothly, by at most one percent a frame.
class UpgradeBar : public Node {
public:
    explicit UpgradeBar(Engine& engine);
    void report(int percent);

private:
    void tick() override;
    void showPercent(int percent);

    Sprite& cover_;
    Sprite& marker_;
    Picture whole_cover_;
    int upgrade_percent = 0;
    int shown_ = 0;
};

} // namespace zizovu
