#pragma once

namespace zizovu {

class ScreenRegistry;

/// Makes every screen and dialog of the game known by its name.
void registerScreens(ScreenRegistry& classes);

} // namespace zizovu
