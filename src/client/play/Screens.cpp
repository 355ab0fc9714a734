/*
 * Enters the game screen and its six dialogs in the registry, each under its class name as a
 * string. The comments in DialogArgs.h refer to the dialogs by these same strings, so a key and
 * its class should be renamed together.
 */
#include "client/play/Screens.h"

#include "base/ScreenRegistry.h"
#include "client/play/MainGame.h"
#include "client/play/dialogs/LosePanel.h"
#include "client/play/dialogs/PausePanel.h"
#include "client/play/dialogs/PropBuyPanel.h"
#include "client/play/dialogs/RemedyPanel.h"
#include "client/play/dialogs/TargerPanel.h"
#include "client/play/dialogs/WinPanel.h"

namespace zizovu {

void registerPlayScreens(ScreenRegistry& classes)
{
    classes.add<MainGame>("MainGame");
    classes.add<LosePanel>("LosePanel");
    classes.add<PausePanel>("PausePanel");
    classes.add<PropBuyPanel>("PropBuyPanel");
    classes.add<RemedyPanel>("RemedyPanel");
    classes.add<TargerPanel>("TargerPanel");
    classes.add<WinPanel>("WinPanel");
}

} // namespace zizovu
