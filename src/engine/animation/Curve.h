#pragma once

#include "engine/Color.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zizovu {

/// The keys of one property. Numbers and colours are interpolated; any other value switches at its key.
template <class T>
class Curve {
public:
    using Shape = float (*)(float);

    explicit operator bool() const { return !keys_.empty(); }

    /// `shape` eases the way to this key. Of keys at one time, the one added last holds from then on.
    void add(float time, T value, Shape shape) { keys_.insert(firstAfter(time), {time, std::move(value), shape}); }

    /// The value that was keyed last by that time; `rest` before the first key.
    const T& held(float time, const T& rest) const
    {
        const auto next = firstAfter(time);
        return next == keys_.begin() ? rest : std::prev(next)->value;
    }

    /// Starts from `rest` at time 0 and holds after the last key.
    T at(float time, const T& rest) const
    {
        const auto next = firstAfter(time);
        if (next == keys_.end())
            return keys_.empty() ? rest : keys_.back().value;
        const bool is_first = next == keys_.begin();
        const float start = is_first ? 0 : std::prev(next)->time;
        const float share = next->shape((time - start) / (next->time - start));
        return between(is_first ? rest : std::prev(next)->value, next->value, share);
    }

private:
    struct Key {
        float time;
        T value;
        Shape shape;
    };

    static float between(float from, float to, float share) { return std::lerp(from, to, share); }
    static Color between(Color from, Color to, float share) { return mix(from, to, std::clamp(share, 0.F, 1.F)); }

    auto firstAfter(float time) const { return std::ranges::upper_bound(keys_, time, {}, &Key::time); }

    std::vector<Key> keys_;
};

} // namespace zizovu
