#pragma once

#include "rules/LevelFile.h"

#include <functional>
#include <map>

namespace zizovu {
class Log;
}

namespace zizovu::rules {

constexpr int contest_level_id = 10000;

/// The level list and the definitions that it names. Each file is read when first needed, so that an update made on
/// the title screen is seen, and kept from then on. A missing or malformed one is logged and counts as absent; one
/// from an update that is malformed gives way to the shipped one.
class LevelCatalogue {
public:
    struct Source {
        std::string text;
        bool from_update = false;
    };
    /// Gives the texts of "level_list.json" or "scene_04.json" that may serve, first choice first: the file found
    /// first, and when an update brought that one, the shipped one. Empty when there is no such file.
    using Reader = std::function<std::vector<Source>(const std::string& file)>;
    /// Gives the one text of such a file; none when there is none.
    using TextReader = std::function<std::optional<std::string>(const std::string& file)>;

    struct SceneCount {
        int total = 0;   ///< The last chapter of the list.
        int reached = 0; ///< The last chapter among the levels up to the given one.
        bool operator==(const SceneCount&) const = default;
    };

    LevelCatalogue(Reader reader, const Log& log) : reader_(std::move(reader)), log_(log) {}
    LevelCatalogue(const TextReader& reader, const Log& log);

    /// In ascending order of id.
    const std::vector<LevelEntry>& level_list() const;

    const LevelEntry* get_level_data(int level_id) const;
    std::optional<std::string> get_level_name(int level_id) const;
    SceneCount get_scene_count(int level_id) const;
    /// The chapter of the first level from this id on; 0 when there is none, 1 without an id.
    int get_level_scene_id(std::optional<int> level_id) const;

    const LevelSets* load_level(const std::string& name) const;
    const LevelSets* load_level_of_id(int level_id) const;

private:
    template <class Value>
    std::optional<Value> load(const std::string& name, Value parse(std::string_view, std::string_view)) const;

    Reader reader_;
    const Log& log_;
    mutable std::optional<std::vector<LevelEntry>> level_list_;
    mutable std::map<std::string, LevelSets> levels_;
};

} // namespace zizovu::rules
