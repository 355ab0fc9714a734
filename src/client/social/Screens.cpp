/*
 * Enters the social dialogs and screens in the registry, each under a name of its own.
 */
#include "client/social/Screens.h"

#include "client/social/AboutPanel.h"
#include "client/social/FriendPanel.h"
#include "client/social/NoticePanel.h"
#include "client/social/RankingPanel.h"
#include "client/social/RecommendPanel.h"
#include "client/social/ServicePanel.h"
#include "client/social/SetPanel.h"

namespace zizovu {

void registerSocialScreens(ScreenRegistry& classes)
{
    // These strings must match the ones passed when a screen is opened, such as "SetPanel" in
    // NoticePanel.
    classes.add<AboutPanel>("AboutPanel");
    classes.add<FriendPanel>("FriendPanel");
    classes.add<NoticePanel>("NoticePanel");
    classes.add<RankingPanel>("RankingPanel");
    classes.add<RecommendPanel>("RecommendPanel");
    classes.add<ServicePanel>("ServicePanel");
    classes.add<SetPanel>("SetPanel");
}

} // namespace zizovu
