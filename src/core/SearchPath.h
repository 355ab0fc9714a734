#pragma once

#include "core/Files.h"

#include <vector>

namespace zizovu {

/// The folders in which a resource is looked for, first to last.
class SearchPath {
public:
    explicit SearchPath(std::vector<Path> folders) : folders_(std::move(folders)) {}

    /// What the build ships. An update's folders, when given, stand before all of it but the top of `src`.
    static SearchPath shipped(const std::optional<Path>& upgrade = {});

    void add(Path folder) { folders_.push_back(std::move(folder)); }
    const std::vector<Path>& folders() const { return folders_; }

    /// None as well for a name that would lead out of the folders.
    std::optional<Path> findFile(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;

private:
    std::vector<Path> folders_;
};

} // namespace zizovu
