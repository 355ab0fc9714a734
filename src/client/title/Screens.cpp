#include "client/title/Screens.h"

#include "client/title/LoadPanel.h"
#include "client/title/LoginPanel.h"
#include "client/title/SplashPanel.h"

namespace zizovu {

void registerTitleScreens(ScreenRegistry& classes)
{
    classes.add<LoadPanel>("LoadPanel");
    classes.add<LoginPanel>("LoginPanel");
    classes.add<SplashPanel>("SplashPanel");
}

} // namespace zizovu
