/*
 * Declares the function that enters the social screens in a registry.
 */
#pragma once

namespace zizovu {

class ScreenRegistry;

void registerSocialScreens(ScreenRegistry& classes);

} // namespace zizovu
