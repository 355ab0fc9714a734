/*
 * Registers the contest's screens and dialogs under the names that `scene.add` and `scene.jump`
 * use. The names are plain strings, so the compiler does not notice when one here differs from its
 * callers.
 */
#include "client/contest/Screens.h"

#include "client/contest/ActivityExplainPanel.h"
#include "client/contest/ActivityPanel.h"
#include "client/contest/ActivityRemindPanel.h"
#include "client/contest/AdvertisingPanel.h"
#include "client/contest/RedPanel.h"
#include "client/contest/SettlementPanel.h"

namespace zizovu {

void registerContestScreens(ScreenRegistry& classes)
{
    classes.add<ActivityExplainPanel>("ActivityExplainPanel");
    classes.add<ActivityPanel>("ActivityPanel");
    classes.add<ActivityRemindPanel>("ActivityRemindPanel");
    classes.add<AdvertisingPanel>("AdvertisingPanel");
    classes.add<RedPanel>("RedPanel");
    classes.add<SettlementPanel>("SettlementPanel");
}

} // namespace zizovu
