#pragma once

#include "client/common/Screen.h"

namespace zizovu {

/// Shows the toast's bubble at rest, to judge its look.
class TestPanel : public Screen {
public:
    using Screen::Screen;

private:
    void onCreate() override;
};

} // namespace zizovu
