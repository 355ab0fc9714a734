#pragma once

#include "core/Log.h"
#include "core/SearchPath.h"
#include "rules/LevelCatalogue.h"

#include <gmock/gmock.h>

namespace zizovu::rules {

/// A fixture over the level files that the game ships with.
class Shipped : public testing::Test {
protected:
    /// Throws, which fails the test, when the level does not load.
    const LevelSets& level(int level_id) const
    {
        if (const auto* sets = catalogue.load_level_of_id(level_id))
            return *sets;
        throw std::runtime_error("level " + std::to_string(level_id) + " does not load");
    }

    template <class Check>
    void forEachLevel(Check check) const
    {
        for (const auto& entry : catalogue.level_list()) {
            SCOPED_TRACE("level " + std::to_string(entry.level_id) + ", " + entry.file_name);
            check(level(entry.level_id));
        }
    }

    const Log log;
    const LevelCatalogue catalogue{[](const std::string& file) { return SearchPath::shipped().read(file); }, log};
};

} // namespace zizovu::rules
