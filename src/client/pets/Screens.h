/*
 * Declares the call that enters the pet screens in a registry.
 */
#pragma once

namespace zizovu {

class ScreenRegistry;

void registerPetScreens(ScreenRegistry& classes);

} // namespace zizovu
