#pragma once

#include "engine/Engine.h"

#include <array>

namespace zizovu::preview {

struct LayoutOptions {
    std::vector<std::string> names; ///< Laid one over the other.
    std::array<int, 2> window{600, 1000};
    std::vector<std::string> timelines;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    double seconds = 2;
};

struct StripOptions {
    std::vector<std::string> names;
    std::vector<std::string> movements; ///< None: all.
    int frames = 8;
    std::array<int, 2> cell{200, 200};
    std::array<double, 2> origin{0.5, 0.5};
    double zoom = 1;
    double seconds = 0; ///< 0: the movement's length, or the effect's.
};

// Each sizes the engine's frame and fills its scene.
void showLayouts(Engine& engine, const LayoutOptions& options);
void showAnimations(Engine& engine, const StripOptions& options, Color background);
void showParticles(Engine& engine, const StripOptions& options, Color background);

} // namespace zizovu::preview
