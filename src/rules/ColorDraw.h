#pragma once

#include "core/Random.h"

#include <utility>
#include <vector>

namespace zizovu::rules {

/// Deals the colours of random pieces. A first attempt gets them in list order, so a level opens as it was designed.
class ColorDraw {
public:
    ColorDraw(std::vector<int> color_list, int attempt, Random& random)
        : color_list_(std::move(color_list)), attempt_(attempt), random_(random)
    {
    }

    int get_random_color();
    /// Any colour of the list, whatever the attempt.
    int uniformColor() { return random_.pick(color_list_); }

    const std::vector<int>& color_list() const { return color_list_; }

private:
    std::vector<int> color_list_;
    int attempt_;
    Random& random_;
    int cursor_ = -1;
};

} // namespace zizovu::rules
