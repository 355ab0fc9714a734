#pragma once

#include "core/Files.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace zizovu {

class Log;

/// Ends the line that logs a file from an update that cannot serve, when a shipped one takes its place.
constexpr std::string_view shipped_serves = "; the shipped one serves in its place";

/// The folders in which a resource is looked for, first to last.
class SearchPath {
public:
    enum class Origin { shipped, update };

    explicit SearchPath(std::vector<Path> folders) : folders_(std::move(folders)) {}

    /// What the build ships. An update's folders, when given, stand before all of it but the top of `src`.
    static SearchPath shipped(const std::optional<Path>& upgrade = {});

    void add(Path folder, Origin origin = Origin::shipped);
    const std::vector<Path>& folders() const { return folders_; }
    /// Whether the folder at that place holds an update's files.
    bool isUpdate(std::size_t folder) const { return std::ranges::count(update_folders_, folder) > 0; }

    /// None as well for a name that would lead out of the folders.
    std::optional<Path> findFile(std::string_view name) const;
    /// The first file of that name that no update brought.
    std::optional<Path> findShipped(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;
    /// The files of that name that may serve, first choice first: the one found first, and when an update brought that
    /// one, the shipped one after it.
    std::vector<Path> sources(std::string_view name) const;

    /// Why a file cannot serve, or nothing when it can.
    using Refusal = std::function<std::optional<std::string>(const Path& file)>;
    /// The first file of that name that `refusal` lets serve: the one found first, and when an update brought that one
    /// and it cannot serve, the shipped one in its place. Each refusal is logged with the file and the reason; no file
    /// at all is logged as missing.
    std::optional<Path> serving(const Log& log, std::string_view name, const Refusal& refusal) const;

private:
    std::optional<Path> find(std::string_view name, bool updates_too) const;

    std::vector<Path> folders_;
    std::vector<std::size_t> update_folders_;
};

} // namespace zizovu
