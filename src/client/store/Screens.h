#pragma once

#include "base/ScreenRegistry.h"

namespace zizovu {

void registerStoreScreens(ScreenRegistry& classes);

} // namespace zizovu
