/*
 * Declares the function that adds the developer screens to a ScreenRegistry.
 */
#pragma once

namespace zizovu {

class ScreenRegistry;

void registerDeveloperScreens(ScreenRegistry& classes);

} // namespace zizovu
