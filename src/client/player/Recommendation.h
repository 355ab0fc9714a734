#pragma once

#include "core/Files.h"
#include "core/Json.h"

#include <functional>
#include <vector>

namespace zizovu {

class Player;

/// One card of the recommendation. Each of its parts may be empty.
struct RecommendItem {
    std::string title;
    std::string text;
    Path picture;
};

/// What the server recommends, fetched once a run. It is data to show, never anything to run.
class Recommendation {
public:
    explicit Recommendation(Player& player) : player_(player) {}

    bool isHeld() const { return items_.has_value(); }
    bool isLoading() const;
    /// Only while it is held. Empty when the content could not be read.
    const std::vector<RecommendItem>& items() const { return *items_; }

    /// Keeps a successful reply and writes its pictures, and calls `on_done` either way: after a success, once the
    /// pictures are on the disk.
    void fetch(std::function<void()> on_done);

private:
    std::vector<RecommendItem> readItems(std::string_view codeStr) const;
    void writeResources(const Json& resList) const;
    /// Within the home folder; empty for anything but a plain file name, so that nothing leaves the recommendation's
    /// folder.
    static Path resourceFile(const std::optional<std::string>& name);
    Path resourcePath(const std::optional<std::string>& name) const;

    Player& player_;
    std::optional<std::vector<RecommendItem>> items_;
    bool writing_ = false;
};

} // namespace zizovu
