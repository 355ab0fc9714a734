/*
 * Declares the call that makes the map's screens known by name.
 */
#pragma once

namespace zizovu {

class ScreenRegistry;

void registerMapScreens(ScreenRegistry& classes);

} // namespace zizovu
