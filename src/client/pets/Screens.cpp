/*
 * Enters the pet and egg screens in the registry, each under a string equal to its class name.
 * Screens are opened by such strings, as PetPanel does with "HelpPanel", so a string changed here
 * must change there too.
 */
#include "client/pets/Screens.h"

#include "client/pets/EggsDoListPanel.h"
#include "client/pets/EggsHelpPanel.h"
#include "client/pets/EggsLvUpConfirmPanel.h"
#include "client/pets/EggsLvUpPanel.h"
#include "client/pets/EggsPanel.h"
#include "client/pets/HelpPanel.h"
#include "client/pets/PetPanel.h"

namespace zizovu {

void registerPetScreens(ScreenRegistry& classes)
{
    classes.add<EggsDoListPanel>("EggsDoListPanel");
    classes.add<EggsHelpPanel>("EggsHelpPanel");
    classes.add<EggsLvUpConfirmPanel>("EggsLvUpConfirmPanel");
    classes.add<EggsLvUpPanel>("EggsLvUpPanel");
    classes.add<EggsPanel>("EggsPanel");
    classes.add<HelpPanel>("HelpPanel");
    classes.add<PetPanel>("PetPanel");
}

} // namespace zizovu
