#pragma once

#include "core/Clock.h"

#include <optional>

namespace zizovu {

class Log;
class Settings;

/// The promotion runs for three days from a midnight and then rests for one; the first look after that starts it anew.
/// Answers the seconds that it still runs, or nothing while it rests. An anchor that lies further ahead than a run,
/// set while the clock ran ahead, is dropped.
std::optional<Time> giftPromotionTime(Settings& settings, const Log& log, Time now);

} // namespace zizovu
