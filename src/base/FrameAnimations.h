#pragma once

#include "engine/Sprite.h"

#include <span>

/// Flip-book animations over pictures named "star_01.png", "star_02.png" and so on. Missing frames are left out.
namespace zizovu {

constexpr double default_frame_time = 0.016;

/// Empty when the range holds fewer than two numbers or none of its frames exists.
Action createAnimationAction(Engine& engine, std::string_view base, int first, int last,
                             double frame_time = default_frame_time);
Action createAnimationActionB(Engine& engine, std::string_view base, std::span<const int> numbers,
                              double frame_time = default_frame_time);

struct FrameAnimationOptions {
    double frame_time = default_frame_time;
    std::function<void()> done; ///< Runs after each pass.
    bool loop = false;
    double pause = 0; ///< After each pass.
};

/// A sprite that plays the frames 1 to `last` of the sheet "base.plist".
std::unique_ptr<Sprite> createAnimation(Engine& engine, std::string_view sheet, int last,
                                        const FrameAnimationOptions& options = {});
/// The same, played once at a random angle.
std::unique_ptr<Sprite> createParticalP(Engine& engine, std::string_view sheet, Vec2 at, int frames, bool remove);

/// Shows each picture for its time (0.1 s without one), and with `back` steps back to the first.
Action createAnimListAction(Sprite& sprite, std::span<const std::string> frames, std::span<const double> times = {},
                            bool back = false);

} // namespace zizovu
