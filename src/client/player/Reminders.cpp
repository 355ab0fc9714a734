/*
 * Keeps each reminder as a 0 or 1 in the settings, unless a checker is registered, whose answer
 * then replaces the stored value.
 */
#include "client/player/Reminders.h"

#include <array>

namespace zizovu {
namespace {

std::string settingsKey(Reminder key)
{
    // In the order of the Reminder enum, which indexes it. The names are stored keys, so renaming
    // one loses its saved state.
    constexpr std::array names{"new_pet", "new_friend", "new_msg", "service_msg", "red_award"};
    return std::string("remind_") + names.at(static_cast<std::size_t>(key));
}

} // namespace

void Reminders::set_user_remind(Reminder key)
{
    settings_.conf_set(settingsKey(key), 1);
}

bool Reminders::clean_remind(Reminder key)
{
    return !checkers_.contains(key) && settings_.conf_set(settingsKey(key), 0);
}

bool Reminders::check_remind(Reminder key) const
{
    const auto checker = checkers_.find(key);
    return checker != checkers_.end() ? checker->second() : settings_.isOn(settingsKey(key));
}

} // namespace zizovu
