#pragma once

#include "client/common/Screen.h"

namespace zizovu {

/// Records the star animation as a row of numbered pictures in the home folder.
class ScreenshotPanel : public Screen {
public:
    using Screen::Screen;

private:
    void onCreate() override;
    void onUpdate(double dt, int count) override;

    double running_time_ = 0;
    int shots_ = 0;
};

} // namespace zizovu
