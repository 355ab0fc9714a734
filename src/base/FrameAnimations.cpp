/*
 * Builds flip-book actions from numbered pictures, and sprites that play them. A range of numbers
 * is expanded into a list, the list is loaded into frames, and the frames become one action; the
 * sprite builders wrap that action with a callback, a pause, looping or a timed removal. An empty
 * action means there is nothing to play, and callers test for it. The list variant at the end
 * loads no frames up front, but swaps pictures by name on a sprite that already exists.
 */
#include "base/FrameAnimations.h"

#include "engine/Engine.h"

#include <numeric>

namespace zizovu {
namespace {

// Pads to two digits and no further: 7 gives "_07.png", 123 gives "_123.png".
std::string frameName(std::string_view base, int number)
{
    return fmt::sprintf("%s_%02d.png", base, number);
}

} // namespace

Action createAnimationAction(Engine& engine, std::string_view base, int first, int last, double frame_time)
{
    if (last <= first)
        return {};
    std::vector<int> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return createAnimationActionB(engine, base, numbers, frame_time);
}

Action createAnimationActionB(Engine& engine, std::string_view base, std::span<const int> numbers, double frame_time)
{
    std::vector<Picture> frames;
    for (const int number : numbers)
        if (auto frame = engine.resources().tryPicture(frameName(base, number)))
            frames.push_back(std::move(frame));
    return frames.empty() ? Action{} : animate(std::move(frames), frame_time);
}

std::unique_ptr<Sprite> createAnimation(Engine& engine, std::string_view sheet, int last,
                                        const FrameAnimationOptions& options)
{
    // "star.plist" becomes "star"; a name without a dot is kept whole, because `rfind` then
    // returns `npos`.
    const auto base = sheet.substr(0, sheet.rfind('.'));
    auto sprite = engine.make<Sprite>(frameName(base, 1));
    if (auto frames = createAnimationAction(engine, base, 1, last, options.frame_time)) {
        auto pass = sequence(std::move(frames), options.done ? call(options.done) : Action{}, delay(options.pause));
        sprite->run(options.loop ? forever(std::move(pass)) : std::move(pass));
    }
    return sprite;
}

std::unique_ptr<Sprite> createParticalP(Engine& engine, std::string_view sheet, Vec2 at, int frames, bool remove)
{
    auto sprite = createAnimation(engine, sheet, frames);
    sprite->apply({.at = at, .rotation = engine.random().integer(1, 360)});
    // The removal is timed by the requested count, as a second action beside the animation: 25
    // frames go after 0.4 s.
    if (remove)
        sprite->run(sequence(delay(frames * default_frame_time), removeSelf()));
    return sprite;
}

Action createAnimListAction(Sprite& sprite, std::span<const std::string> frames, std::span<const double> times,
                            bool back)
{
    constexpr double default_time = 0.1;
    std::vector<Action> steps;
    const auto showFrame = [&](std::size_t index) {
        // The name is copied into the callback, which runs after the caller's span may have gone.
        return call(sprite.guard([&sprite, name = frames[index]] { sprite.setPicture(name); }));
    };
    const auto wait = [&](std::size_t index) { return delay(index < times.size() ? times[index] : default_time); };
    for (std::size_t index = 0; index < frames.size(); ++index)
        steps.push_back(sequence(showFrame(index), wait(index)));
    // Three frames run 0, 1, 2, then wait(1), show 1, wait(0), show 0. Stopping at a count of 1
    // keeps `count - 2` from wrapping below zero.
    for (auto count = frames.size(); back && count > 1; --count)
        steps.push_back(sequence(wait(count - 2), showFrame(count - 2)));
    return steps.empty() ? Action{} : sequence(std::move(steps));
}

} // namespace zizovu
