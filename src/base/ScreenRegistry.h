#pragma once

#include "base/GameLayer.h"

#include <map>

namespace zizovu {

/// Builds screens and dialogs by the names of their classes, so that no feature has to know another's.
class ScreenRegistry {
public:
    template <class Layer>
    void add(std::string name)
    {
        factories_[std::move(name)] = [](GameScene& scene) -> std::unique_ptr<GameLayer> {
            return std::make_unique<Layer>(scene);
        };
    }

    bool contains(std::string_view name) const { return factories_.contains(name); }
    std::vector<std::string> names() const;

    /// Null, and logged, for a name that no class has.
    std::unique_ptr<GameLayer> inherit(std::string_view name, GameScene& scene) const;

private:
    std::map<std::string, std::unique_ptr<GameLayer> (*)(GameScene&), std::less<>> factories_;
};

} // namespace zizovu
