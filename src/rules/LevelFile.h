#pragma once

#include "rules/LevelSets.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zizovu::rules {

/// Names the file, the place in it and what is wrong there.
struct LevelFileError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A line of the level list.
struct LevelEntry {
    std::string file_name;
    int level_id = 0;
    int scene_id = 0; ///< The chapter; 0 for the contest.
};

/// These two throw LevelFileError; `file` only labels it.
LevelSets parseLevel(std::string_view text, std::string_view file);
std::vector<LevelEntry> parseLevelList(std::string_view text, std::string_view file);

/// A word of a grid line, such as "+?" or "#L3:5"; none when it spells no code.
std::optional<CellCode> parseCellWord(std::string_view word);

} // namespace zizovu::rules
