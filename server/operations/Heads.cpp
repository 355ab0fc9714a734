#include "core/Text.h"
#include "server/operations/Operations.h"

#include <fmt/format.h>

namespace zizovu::server {
namespace {

constexpr std::size_t longest_stem = 40;

/// The game names a picture "<user id>_<seconds>.icon". Other players' games fetch and store it under that name, so
/// any other, such as a path or a web address, is refused.
std::string ownPictureName(const Call& call, UserId user, std::string_view key)
{
    auto name = call.request.text(key);
    const auto prefix = fmt::format("{}_", user);
    const auto digits_end = name.find_first_not_of("0123456789", prefix.size());
    if (!name.starts_with(prefix) || digits_end > longest_stem || name.substr(digits_end) != ".icon")
        throw Refusal::malformed();
    return name;
}

bool isPhoto(std::string_view bytes)
{
    return bytes.starts_with("\xFF\xD8\xFF") || bytes.starts_with("\x89PNG\r\n\x1A\n");
}

void setHead(Database& db, UserId user, const Database::Value& icon_id)
{
    db.run("UPDATE users SET icon_id = ? WHERE user_id = ?", {icon_id, user});
}

Json resetIcon(const Call& call)
{
    const auto user = call.user();
    if (json::number(call.request.field("icon_id")))
        setHead(call.db, user, call.request.count("icon_id"));
    else
        setHead(call.db, user, ownPictureName(call, user, "icon_id"));
    return {};
}

/// A player has one picture. The new one replaces it whatever `oldName` says, so nobody can remove another's.
Json uploadIcon(const Call& call)
{
    const auto user = call.user();
    const auto name = ownPictureName(call, user, "imgName");
    const auto& base64 = call.request.longText("imgStr");
    if (!isPhoto(base64Decode(base64).value_or("")))
        throw Refusal("图片无效");
    call.db.run("REPLACE INTO pictures VALUES (?, ?, ?)", {user, name, base64});
    setHead(call.db, user, name);
    return {};
}

} // namespace

Operations headOperations()
{
    return {{"resetIcon", resetIcon}, {"uploadIcon", uploadIcon}};
}

} // namespace zizovu::server
