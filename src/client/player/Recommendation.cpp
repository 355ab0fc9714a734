/*
 * Fetches the server's recommendation, writes its pictures to the disk and then holds its cards
 * for display. A reply is read at once, but its items stay in the pending callback until the file
 * queue has finished, so a card never appears before its picture was handled. During that wait
 * writing_ takes over from the network tag in isLoading. A failed request leaves items_ as it was.
 */
#include "client/player/Recommendation.h"

#include "client/player/Player.h"
#include "core/Text.h"

namespace zizovu {
namespace {

constexpr auto recommend_tag = "recommend";

} // namespace

bool Recommendation::isLoading() const
{
    return writing_ || player_.link.check_network_tag(recommend_tag);
}

void Recommendation::fetch(std::function<void()> on_done)
{
    const auto on_reply = [this, on_done = std::move(on_done)](int result, const Json& reply) {
        if (result <= 0) {
            on_done();
            return;
        }
        // The pictures must be handed over before afterWrites is called, since its callback waits
        // for writes already asked for. writing_ is set first too: a callback that ran at once
        // would otherwise be overruled and loading would never end.
        writeResources(json::list(reply, "resList"));
        // The cards read their pictures from the disk, so they are held back until those are there.
        writing_ = true;
        player_.files.afterWrites(
            [this, items = readItems(json::text(reply, "codeStr").value_or("")), on_done]() mutable {
                writing_ = false;
                items_ = std::move(items);
                on_done();
            });
    };
    player_.link.httpPost({{"act", "recommend"}}, on_reply, recommend_tag);
}

std::vector<RecommendItem> Recommendation::readItems(std::string_view codeStr) const
{
    // This text is logged when the content parses but has no array of items. The list is then
    // empty, yet still counts as held.
    std::string error = "the recommendation holds no list of items";
    const auto content = json::parse(codeStr, &error);
    if (!json::field(content, "items").is_array())
        player_.log.cclog("err:%s", error);

    std::vector<RecommendItem> items;
    for (const auto& item : json::list(content, "items"))
        if (item.is_object())
            items.push_back({.title = json::text(item, "title").value_or(""),
                             .text = json::text(item, "text").value_or(""),
                             .picture = resourcePath(json::text(item, "picture"))});
    return items;
}

void Recommendation::writeResources(const Json& resList) const
{
    for (const auto& resource : resList) {
        const auto file = resourceFile(json::text(resource, "file"));
        const auto fileData = json::text(resource, "fileData").value_or("");
        if (file.empty() || fileData.empty())
            continue;
        if (!player_.files.savaBase64File(file, fileData))
            player_.log.cclog("%s is not Base64: it is not written", file.string());
    }
}

Path Recommendation::resourceFile(const std::optional<std::string>& name)
{
    // A name such as ".." has no separator, so that test alone would let it pass. "a.png" becomes
    // "recommend/a.png", while "x/a.png" gives an empty path, which writeResources skips.
    const bool plain = name && staysInside(*name) && name->find_first_of("/\\") == std::string::npos;
    return plain ? Path("recommend") / *name : Path{};
}

Path Recommendation::resourcePath(const std::optional<std::string>& name) const
{
    const auto file = resourceFile(name);
    // An empty path stays empty; joined to writePath it would name the folder.
    return file.empty() ? file : player_.writePath / file;
}

} // namespace zizovu
