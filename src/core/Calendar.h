#pragma once

#include "core/Clock.h"

#include <ctime>
#include <optional>
#include <string>

namespace zizovu {

constexpr Time one_hour_time = 3600;
constexpr Time one_day_time = 86400;

enum class date_type { normal, month_day };

std::tm localDate(Time time);

/// The local midnight that begins the day.
Time get_today_time(Time time);
/// The local midnight that begins the next day, whatever the length of this one.
Time nextMidnight(Time time);
Time get_hour_time(Time time);
bool IsToday(Time time, const Clock& clock);

/// The date 16 hours after `time`, as players read it; none when that lies before 1970.
std::optional<std::string> show_date(Time time, date_type layout = date_type::normal);

/// "01:02:03" while at least an hour is left, else "02:03".
std::string countdownText(Time seconds);

} // namespace zizovu
