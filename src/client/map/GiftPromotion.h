#pragma once

#include "core/Clock.h"

#include <optional>

namespace zizovu {

class Settings;

/// The promotion runs for three days from a midnight and then rests for one; the first look after that starts it anew.
/// Answers the seconds that it still runs, or nothing while it rests.
std::optional<Time> giftPromotionTime(Settings& settings, Time now);

} // namespace zizovu
