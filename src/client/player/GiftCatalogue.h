#pragma once

#include "base/services/Table.h"
#include "core/Geometry.h"

#include <functional>

namespace zizovu {

class Player;

/// A gift pack: a row of Gift_Sets, or an entry of the server's list.
struct GiftEntry {
    std::optional<std::int64_t> id;
    std::string name;
    std::string gift_data;
    /// In diamonds, or with `pay_id` in yuan.
    double money = 0;
    double original = 0;
    double priority = 0;
    std::optional<std::string> analytics_item_id;
    /// One picture that stands for the whole cell, with its centre at `offset`.
    std::optional<std::string> image;
    Vec2 offset;
    std::optional<int> pay_id;

    static GiftEntry read(const Json& row);
};

/// The gift packs on sale: the shipped ones, which the server's list adds to and replaces by id.
class GiftCatalogue {
public:
    explicit GiftCatalogue(Player& player);

    /// Highest priority first, without the packs that hold nothing.
    std::vector<GiftEntry> list() const;

    /// Asks for the server's list, unless a reply has come in this run. Even a failed one counts.
    void fetch(std::function<void()> on_reply);
    /// Drops the reply that is awaited, so that the next `fetch` asks again.
    void cancelFetch();

private:
    Player& player_;
    Table<GiftEntry> gift_sets_;
    std::optional<std::vector<GiftEntry>> server_list_;
};

} // namespace zizovu
