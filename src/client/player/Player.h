#pragma once

#include "base/services/Services.h"
#include "client/player/Account.h"
#include "client/player/Awards.h"
#include "client/player/Claims.h"
#include "client/player/Contest.h"
#include "client/player/Eggs.h"
#include "client/player/Friends.h"
#include "client/player/GiftCatalogue.h"
#include "client/player/LevelWin.h"
#include "client/player/Messages.h"
#include "client/player/Milestones.h"
#include "client/player/Missions.h"
#include "client/player/Notifications.h"
#include "client/player/Pets.h"
#include "client/player/PlayerListener.h"
#include "client/player/Purchases.h"
#include "client/player/Rankings.h"
#include "client/player/Recommendation.h"
#include "client/player/Record.h"
#include "client/player/RedPackets.h"
#include "client/player/Reminders.h"
#include "client/player/ServiceChat.h"
#include "rules/LevelCatalogue.h"
#include "rules/RunSetup.h"

namespace zizovu {

/// All that one player has and is owed, whatever is on screen. A subclass supplies the picture.
class Player : public Services, public PlayerListener {
public:
    explicit Player(const Environment& environment);
    /// The orderly exit: writes the record, with the changes that marked nothing.
    ~Player() override;

    /// The global per-frame hook: saves, uploads and reports orders. Does nothing until `record.user_load()`.
    void onUpdate(std::int64_t frame);
    void reset_g_lv_reward() { lv_reward = {}; }
    /// Pays what the last won level set aside, if anything.
    void creditLevelReward();
    /// The level files that may serve under that name, as the catalogue reads them.
    std::vector<rules::LevelCatalogue::Source> levelSources(const std::string& file) const;

    rules::LevelCatalogue levels{[this](const std::string& file) { return levelSources(file); }, log};
    /// What the last level run left for the next.
    rules::Carryover carryover;
    Reminders reminders;
    Pets pets;
    Record record;
    Awards awards;
    Account account;
    Claims claims{*this};
    Messages messages;
    Friends friends;
    Rankings rankings{*this};
    ServiceChat service_chat{*this};
    Recommendation recommendation{*this};
    Purchases purchases;
    Eggs eggs{*this};
    Notifications notifications;
    Contest contest{*this};
    RedPackets red_packets{*this};
    Missions missions{*this};
    Milestones milestones{*this};
    GiftCatalogue gifts{*this};
    LevelReward lv_reward;

private:
    /// Once each time that writes begin to fail.
    void tellOfFailingWrites();

    bool told_of_failing_writes_ = false;
};

} // namespace zizovu
