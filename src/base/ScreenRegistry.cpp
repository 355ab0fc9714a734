#include "base/ScreenRegistry.h"

#include "base/GameScene.h"
#include "engine/Engine.h"

namespace zizovu {

std::vector<std::string> ScreenRegistry::names() const
{
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories_)
        names.push_back(name);
    return names;
}

std::unique_ptr<GameLayer> ScreenRegistry::inherit(std::string_view name, GameScene& scene) const
{
    const auto found = factories_.find(name);
    if (found == factories_.end()) {
        scene.engine().log().missing(name);
        return nullptr;
    }
    auto layer = found->second(scene);
    layer->setName(found->first);
    return layer;
}

} // namespace zizovu
