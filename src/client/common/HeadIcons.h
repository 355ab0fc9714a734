#pragma once

#include "client/player/User.h"
#include "core/Files.h"
#include "engine/Sprite.h"

namespace zizovu {

class Game;

constexpr int base_icon_count = 11;

/// Any number as one of the drawn heads, from 1.
int get_icon_index(std::int64_t number);
std::unique_ptr<Sprite> createBaseIcon(Engine& engine, std::int64_t number);

/// A player's head, of a drawn head's size. Without an icon of their own they get the drawn head `fallback`. An
/// uploaded picture shows in a frame as soon as it has been fetched.
std::unique_ptr<Sprite> createUserIcon(Game& game, std::int64_t fallback, const std::optional<HeadIcon>& icon_id);

/// Where the uploaded picture of that name is kept. Whatever the name holds, this is a file in the "temp" folder.
Path cachedIconPath(const Game& game, std::string_view name);
/// The same file within the home folder, as the file store names it.
Path cachedIconFile(const Game& game, std::string_view name);

} // namespace zizovu
