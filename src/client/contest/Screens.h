/*
 * Declares one function that takes a ScreenRegistry by reference, so a forward declaration
 * suffices.
 */
#pragma once

namespace zizovu {

class ScreenRegistry;

void registerContestScreens(ScreenRegistry& classes);

} // namespace zizovu
