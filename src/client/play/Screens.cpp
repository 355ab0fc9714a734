#include "client/play/Screens.h"

#include "base/ScreenRegistry.h"
#include "client/play/MainGame.h"

namespace zizovu {

void registerPlayScreens(ScreenRegistry& classes)
{
    classes.add<MainGame>("MainGame");
}

} // namespace zizovu
