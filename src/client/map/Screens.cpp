/*
 * Registers the map's screens under the names that scene.add and scene.jump use, so each string
 * must match what callers pass.
 */
#include "client/map/Screens.h"

#include "client/map/GuidePanel.h"
#include "client/map/LevelMenu.h"
#include "client/map/LevelPanel.h"
#include "client/map/MissionLevelPanel.h"
#include "client/map/MissionLevelRewardPanel.h"

namespace zizovu {

void registerMapScreens(ScreenRegistry& classes)
{
    classes.add<GuidePanel>("GuidePanel");
    classes.add<LevelMenu>("LevelMenu");
    classes.add<LevelPanel>("LevelPanel");
    classes.add<MissionLevelPanel>("MissionLevelPanel");
    classes.add<MissionLevelRewardPanel>("MissionLevelRewardPanel");
}

} // namespace zizovu
