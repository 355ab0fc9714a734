#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zizovu {

using Path = std::filesystem::path;

/// The whole file; none when it cannot be read.
std::optional<std::string> loadTextFile(const Path& file);

/// Writes the file whole or not at all: after a failure or a crash the earlier content still stands.
[[nodiscard]] std::error_code writeFileWhole(const Path& file, std::string_view bytes);

/// Whether a name from outside, put behind a folder, stays inside that folder.
bool staysInside(std::string_view name);

} // namespace zizovu
