#pragma once

#include "host/Settings.h"

#include <functional>

namespace zizovu {

enum class Reminder { new_pet, new_friend, new_msg, service_msg, red_award };

/// The red dots, kept between runs.
class Reminders {
public:
    explicit Reminders(Settings& settings) : settings_(settings) {}

    void set_user_remind(Reminder key);
    /// False for one that has a checker.
    bool clean_remind(Reminder key);
    bool check_remind(Reminder key) const;

    /// From now on the checker alone decides about this one.
    void setChecker(Reminder key, std::function<bool()> checker) { checkers_[key] = std::move(checker); }

private:
    Settings& settings_;
    std::map<Reminder, std::function<bool()>> checkers_;
};

} // namespace zizovu
