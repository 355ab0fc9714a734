/*
 * Builds the offer of gift packs from two sources, the shipped table and an optional list from the
 * server. The reply to `fetch` fills `server_list_`, and `list` merges, filters and sorts afresh
 * at every call. Packs from the server therefore show up in calls made after that reply.
 */
#include "client/player/GiftCatalogue.h"

#include "client/player/Player.h"

#include <algorithm>
#include <map>

namespace zizovu {

namespace {

constexpr auto gift_sets_tag = "get_gift_sets";

// The local rows go into the map first, so a server entry with the same id overwrites one: local
// 1, 2 and server 2, 5 give 1, the server's 2, and 5, in order of id. Entries without an id are
// dropped.
std::vector<GiftEntry> mergedById(const std::vector<GiftEntry>& local, const std::vector<GiftEntry>& server)
{
    std::map<std::int64_t, GiftEntry> by_id;
    for (const auto* source : {&local, &server})
        for (const auto& entry : *source)
            if (entry.id)
                by_id[*entry.id] = entry;
    std::vector<GiftEntry> merged;
    for (auto& [id, entry] : by_id)
        merged.push_back(std::move(entry));
    return merged;
}

} // namespace

GiftEntry GiftEntry::read(const Json& row)
{
    const auto id = json::int64(row, "id");
    const auto& offset = json::field(row, "offset");
    const auto& pay_id = json::field(row, "pay_id");
    return {.id = id,
            .name = json::text(row, "name").value_or(fmt::format("神秘大礼包{}", id.value_or(0))),
            .gift_data = json::text(row, "gift_data").value_or(""),
            .money = std::max(json::number(row, "money").value_or(0), 0.0),
            .original = json::number(row, "original").value_or(0),
            .priority = json::number(row, "priority").value_or(0),
            .analytics_item_id = json::text(row, "analytics_item_id"),
            .image = json::text(row, "image"),
            .offset = {json::number(offset, "x").value_or(182), json::number(offset, "y").value_or(62)},
            // One that cannot be read must not turn a price in yuan into one in diamonds.
            .pay_id = pay_id.is_null() ? std::nullopt : std::optional(json::integer(pay_id).value_or(0))};
}

GiftCatalogue::GiftCatalogue(Player& player) : player_(player), gift_sets_(player.log, player.paths, "Gift_Sets") {}

std::vector<GiftEntry> GiftCatalogue::list() const
{
    auto entries = server_list_ ? mergedById(gift_sets_.rows(), *server_list_) : gift_sets_.rows();
    std::erase_if(entries, [](const GiftEntry& entry) { return awardItems(entry.gift_data).empty(); });
    // Stable, so packs of equal priority keep the order they came in.
    std::ranges::stable_sort(entries, std::greater(), &GiftEntry::priority);
    return entries;
}

void GiftCatalogue::fetch(std::function<void()> on_reply)
{
    // `on_reply` is not called on this path.
    if (server_list_)
        return;
    const auto keep = [this, on_reply = std::move(on_reply)](int, const Json& reply) {
        // Set before the rows are read: a reply without packs leaves an empty list, which still
        // stops further requests.
        server_list_.emplace();
        for (const auto& row : json::list(reply, "gift_sets"))
            server_list_->push_back(GiftEntry::read(row));
        on_reply();
    };
    player_.link.httpPost({{"act", "getGiftSets"}}, keep, gift_sets_tag);
}

void GiftCatalogue::cancelFetch()
{
    player_.link.cancel_network_tag(gift_sets_tag);
}

} // namespace zizovu
