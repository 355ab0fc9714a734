/*
 * Builds head sprites, either from a drawn picture chosen by number or from an uploaded photo kept
 * on disk. An uploaded head starts as a placeholder; its photo then comes from a write still
 * pending, from the file already there, or from a download that is saved first and shown from the
 * file. Equal names lead to the same file, so a photo once saved can serve later heads.
 */
#include "client/common/HeadIcons.h"

#include "client/common/Game.h"

namespace zizovu {
namespace {

constexpr std::size_t largest_download = 2 << 20;

bool isPlainName(std::string_view name)
{
    // Takes an unsigned char because std::isalnum is undefined for negative values.
    const auto plain = [](unsigned char symbol) {
        return std::isalnum(symbol) || symbol == '_' || symbol == '-' || symbol == '.';
    };
    return !name.empty() && name.size() <= 100 && name.front() != '.' && std::ranges::all_of(name, plain);
}

/// Puts the photo's middle square in place of the head's picture.
bool showPhoto(Sprite& head, const Path& file)
{
    const auto photo = head.engine().resources().pictureFromFile(file);
    if (!photo)
        return false;
    const auto size = head.size();
    // A photo of 200 by 100 gives a side of 100 and a square that starts at (50, 0).
    const float side = std::min(photo.size.width, photo.size.height);
    head.setPicture(photo.part({photo.size.centre() - Size{side, side}.centre(), {side, side}}));
    head.setSize(size);
    return true;
}

std::unique_ptr<Sprite> createUrlSprite(Game& game, std::string address, std::string_view name,
                                        std::string_view placeholder)
{
    auto head = game.engine.make<Sprite>(placeholder);
    const auto file = cachedIconPath(game, name);
    const auto kept = cachedIconFile(game, name);
    // The sprite may be gone by the time a write or a reply ends, so it is held weakly.
    const auto show = [file, head = Weak(*head)] {
        if (head)
            showPhoto(*head, file);
    };
    // A photo that is still on its way to the disk shows once it is there.
    if (game.files.isPending(kept)) {
        game.files.afterWrites(show);
        return head;
    }
    // A file that cannot be shown as a picture falls through to a new download.
    if (std::error_code error; exists(file, error) && showPhoto(*head, file))
        return head;
    game.http.send({.url = std::move(address), .max_bytes = largest_download},
                   head->guard([&game, kept, show](const HttpResponse& response) {
                       if (!response.ok())
                           return;
                       game.files.saveFile(kept, response.body, [show](bool written) {
                           if (written)
                               show();
                       });
                   }));
    return head;
}

} // namespace

int get_icon_index(std::int64_t number)
{
    // Counts round: 11 stays 11, 12 becomes 1, and anything below 1 gives 1.
    return number < 1 ? 1 : static_cast<int>((number - 1) % base_icon_count) + 1;
}

std::unique_ptr<Sprite> createBaseIcon(Engine& engine, std::int64_t number)
{
    return engine.make<Sprite>(fmt::sprintf("head_icon_%02d.png", get_icon_index(number)));
}

std::unique_ptr<Sprite> createUserIcon(Game& game, std::int64_t fallback, const std::optional<HeadIcon>& icon_id)
{
    const auto* name = icon_id ? std::get_if<std::string>(&*icon_id) : nullptr;
    if (!name || name->empty()) {
        // The number 0 and an empty name both give the fallback head, just as no icon does.
        const int number = icon_id && !name ? std::get<int>(*icon_id) : 0;
        return createBaseIcon(game.engine, number != 0 ? number : fallback);
    }
    const bool whole_address = name->find("://") != std::string::npos;
    auto head =
        createUrlSprite(game, whole_address ? *name : game.link.get_server_host() + *name, *name, "head_icon_01.png");
    head->add<Sprite>({.at = {26, 26}, .z = 1}, "touxiang_02.png");
    return head;
}

Path cachedIconPath(const Game& game, std::string_view name)
{
    // A name with a slash or a leading dot becomes "head_" and its hash in hex, so it adds no
    // folder to the path.
    return game.temp_path /
           (isPlainName(name) ? std::string(name) : fmt::format("head_{:x}", std::hash<std::string_view>{}(name)));
}

Path cachedIconFile(const Game& game, std::string_view name)
{
    return cachedIconPath(game, name).lexically_relative(game.writePath);
}

} // namespace zizovu
