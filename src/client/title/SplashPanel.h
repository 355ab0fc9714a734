#pragma once

#include "client/common/Screen.h"

namespace zizovu {

/// The studio's logo, for half a second.
class SplashPanel : public Screen {
public:
    using Screen::Screen;

private:
    void onCreate() override;
};

} // namespace zizovu
