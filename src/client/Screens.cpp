/*
 * Fills the registry that turns a name into a screen or dialog: the shared dialogs directly, the
 * rest through one function for each area of the game.
 */
#include "client/Screens.h"

#include "client/common/ConfirmPanel.h"
#include "client/common/PayWarningPanel.h"
#include "client/contest/Screens.h"
#include "client/developer/Screens.h"
#include "client/map/Screens.h"
#include "client/pets/Screens.h"
#include "client/play/Screens.h"
#include "client/social/Screens.h"
#include "client/store/Screens.h"
#include "client/title/Screens.h"

namespace zizovu {

void registerScreens(ScreenRegistry& classes)
{
    // The strings must match those that callers open by, as `confirm` does with "ConfirmPanel".
    classes.add<DialogPanel>("DialogPanel");
    classes.add<ConfirmPanel>("ConfirmPanel");
    classes.add<PayWarningPanel>("PayWarningPanel");

    registerContestScreens(classes);
    registerDeveloperScreens(classes);
    registerMapScreens(classes);
    registerPetScreens(classes);
    registerPlayScreens(classes);
    registerSocialScreens(classes);
    registerStoreScreens(classes);
    registerTitleScreens(classes);
}

} // namespace zizovu
