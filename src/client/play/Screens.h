/*
 * Declares the one function that enters the play screens in a registry.
 */
#pragma once

namespace zizovu {

class ScreenRegistry;

void registerPlayScreens(ScreenRegistry& classes);

} // namespace zizovu
