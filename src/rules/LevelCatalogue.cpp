/*
 * Loads the level list and level definitions on demand through a reader callback and answers
 * lookups from the cached results. Both kinds of file pass through `load`, which tries the sources
 * in order and turns failure into an empty result. The returned pointers lead into the caches,
 * which drop no entry, so they last as long as the catalogue.
 */
#include "rules/LevelCatalogue.h"

#include "core/Log.h"
#include "core/SearchPath.h"

#include <algorithm>

namespace zizovu::rules {

LevelCatalogue::LevelCatalogue(const TextReader& reader, const Log& log)
    : LevelCatalogue(
          [reader](const std::string& file) {
              // Wraps the text as a sole source not marked as an update, so there is nothing to
              // fall back on if it is malformed.
              auto text = reader(file);
              return text ? std::vector{Source{std::move(*text)}} : std::vector<Source>{};
          },
          log)
{
}

template <class Value>
std::optional<Value> LevelCatalogue::load(const std::string& name,
                                          Value parse(std::string_view, std::string_view)) const
{
    const auto file = name + ".json";
    const auto sources = reader_(file);
    if (sources.empty())
        log_.missing(file);
    for (std::size_t choice = 0; choice < sources.size(); ++choice) {
        try {
            return parse(sources[choice].text, sources[choice].from_update ? file + " from the update" : file);
        } catch (const LevelFileError& error) {
            // Only a `LevelFileError` moves on to the next source; other exceptions pass through.
            // The suffix is added only while another source remains to be tried.
            log_.error("%s%s", error.what(), choice + 1 < sources.size() ? shipped_serves : "");
        }
    }
    return std::nullopt;
}

const std::vector<LevelEntry>& LevelCatalogue::level_list() const
{
    if (!level_list_)
        level_list_ = load("level_list", parseLevelList).value_or(std::vector<LevelEntry>{});
    return *level_list_;
}

const LevelEntry* LevelCatalogue::get_level_data(int level_id) const
{
    const auto found = std::ranges::find(level_list(), level_id, &LevelEntry::level_id);
    return found == level_list().end() ? nullptr : &*found;
}

std::optional<std::string> LevelCatalogue::get_level_name(int level_id) const
{
    const auto* entry = get_level_data(level_id);
    return entry ? std::optional(entry->file_name) : std::nullopt;
}

LevelCatalogue::SceneCount LevelCatalogue::get_scene_count(int level_id) const
{
    SceneCount count;
    for (const auto& entry : level_list()) {
        count.total = std::max(count.total, entry.scene_id);
        // With levels 1, 12 and 25 opening chapters 1, 2 and 3, level 12 gives 2 reached of 3. An
        // id below the first level gives 0 reached.
        if (entry.level_id <= level_id)
            count.reached = std::max(count.reached, entry.scene_id);
    }
    return count;
}

int LevelCatalogue::get_level_scene_id(std::optional<int> level_id) const
{
    if (!level_id)
        return 1;
    // The binary search relies on the ascending ids. An id that is not listed takes the next one's
    // chapter: with levels 10 and 20, id 15 gives that of level 20.
    const auto found = std::ranges::lower_bound(level_list(), *level_id, {}, &LevelEntry::level_id);
    return found == level_list().end() ? 0 : found->scene_id;
}

const LevelSets* LevelCatalogue::load_level(const std::string& name) const
{
    if (const auto known = levels_.find(name); known != levels_.end())
        return &known->second;
    auto level = load(name, parseLevel);
    // Map entries do not move when others are added, so earlier pointers stay valid. A failure is
    // not stored, and the next call tries the file again.
    return level ? &levels_.emplace(name, std::move(*level)).first->second : nullptr;
}

const LevelSets* LevelCatalogue::load_level_of_id(int level_id) const
{
    const auto name = get_level_name(level_id);
    return name ? load_level(*name) : nullptr;
}

} // namespace zizovu::rules
