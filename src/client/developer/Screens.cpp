/*
 * Adds the two developer screens to the registry, each under its own class name.
 */
#include "client/developer/Screens.h"

#include "client/developer/ScreenshotPanel.h"
#include "client/developer/TestPanel.h"

namespace zizovu {

void registerDeveloperScreens(ScreenRegistry& classes)
{
    classes.add<ScreenshotPanel>("ScreenshotPanel");
    classes.add<TestPanel>("TestPanel");
}

} // namespace zizovu
