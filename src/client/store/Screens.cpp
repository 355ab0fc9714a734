#include "client/store/Screens.h"

#include "client/store/AwardPanel.h"
#include "client/store/LevelAwardPanel.h"
#include "client/store/LoginAwardPanel.h"
#include "client/store/OfferPanel.h"
#include "client/store/ShopPanel.h"

namespace zizovu {

void registerStoreScreens(ScreenRegistry& classes)
{
    classes.add<AwardPanel>("AwardPanel");
    classes.add<BuyPanel>("BuyPanel");
    classes.add<LevelAwardPanel>("LevelAwardPanel");
    classes.add<LimitGiftPanel>("LimitGiftPanel");
    classes.add<LoginAwardPanel>("LoginAwardPanel");
    classes.add<NewGiftPanel>("NewGiftPanel");
    classes.add<ShopPanel>("ShopPanel");
}

} // namespace zizovu
