#include "core/Calendar.h"

#include <fmt/format.h>

#include <algorithm>

namespace zizovu {

std::tm localDate(Time time)
{
    const std::time_t seconds = time;
    std::tm date{};
    localtime_r(&seconds, &date);
    return date;
}

Time get_today_time(Time time)
{
    auto date = localDate(time);
    date.tm_hour = date.tm_min = date.tm_sec = 0;
    date.tm_isdst = -1;
    return std::mktime(&date);
}

Time nextMidnight(Time time)
{
    return get_today_time(get_today_time(time) + one_day_time + one_day_time / 2);
}

Time get_hour_time(Time time)
{
    const auto date = localDate(time);
    return time - date.tm_min * 60 - date.tm_sec;
}

bool IsToday(Time time, const Clock& clock)
{
    return get_today_time(time) == get_today_time(clock.now());
}

std::optional<std::string> show_date(Time time, date_type layout)
{
    const Time shifted = time + 16 * one_hour_time;
    if (shifted < 0)
        return std::nullopt;
    const auto date = localDate(shifted);
    auto month_day = fmt::format("{}月{}日", date.tm_mon + 1, date.tm_mday);
    if (layout == date_type::month_day)
        return month_day;
    return fmt::format("{}年{}{}时{}分{}秒", date.tm_year + 1900, month_day, date.tm_hour, date.tm_min, date.tm_sec);
}

std::string countdownText(Time seconds)
{
    seconds = std::max<Time>(seconds, 0);
    const auto minutes_seconds = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return seconds < one_hour_time ? minutes_seconds
                                   : fmt::format("{:02}:{}", seconds / one_hour_time, minutes_seconds);
}

} // namespace zizovu
