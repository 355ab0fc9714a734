#pragma once

namespace zizovu {

class ScreenRegistry;

void registerTitleScreens(ScreenRegistry& classes);

} // namespace zizovu
