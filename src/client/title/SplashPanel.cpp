#include "client/title/SplashPanel.h"

#include "base/NodeGeometry.h"
#include "client/title/LoginPanel.h"
#include "engine/ColorLayer.h"

namespace zizovu {

void SplashPanel::onCreate()
{
    constexpr float logo_width = 827;

    fillScreen(add<ColorLayer>({}, winSize, white));
    add<Sprite>({.at = winSize.centre(), .scale = winSize.width / logo_width}, "logo0000.jpg").after(0.5, [this] {
        scene().jump("LoginPanel");
    });
    // Decoded while the logo shows, which is asked for first so that it does not wait behind them.
    preloadSheets(LoginPanel::sheets());
}

} // namespace zizovu
