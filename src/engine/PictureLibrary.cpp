#include "engine/PictureLibrary.h"

#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

#include <set>

namespace zizovu {
namespace {

std::set<Path> sheetIndexes(const Path& folder)
{
    std::set<Path> files;
    std::error_code no_such_folder;
    for (const auto& file : std::filesystem::directory_iterator(folder / "sheets", no_such_folder))
        if (file.path().extension() == ".json")
            files.insert(file.path());
    return files;
}

std::optional<Insets> sliceOf(const Json& picture)
{
    const auto& slice = json::list(picture, "slice");
    if (slice.size() != 4)
        return std::nullopt;
    const auto side = [&](int index) { return static_cast<float>(json::number(slice[index]).value_or(0)); };
    return Insets{side(0), side(1), side(2), side(3)};
}

/// The texels outside which a picture is clear, as a left, a top, a width and a height within its box. What is not
/// four numbers gives negative sides.
std::optional<Rect> trimOf(const Json& picture)
{
    const auto& trim = json::list(picture, "trim");
    if (trim.empty())
        return std::nullopt;
    std::array<float, 4> sides{-1, -1, -1, -1};
    if (trim.size() == sides.size())
        for (std::size_t side = 0; side < sides.size(); ++side)
            sides[side] = static_cast<float>(json::number(trim[side]).value_or(-1));
    return Rect{{sides[0], sides[1]}, {sides[2], sides[3]}};
}

bool fitsIn(const Rect& trim, const Rect& box)
{
    return trim.origin.x >= 0 && trim.origin.y >= 0 && trim.size.width >= 0 && trim.size.height >= 0 &&
           trim.right() <= box.size.width && trim.top() <= box.size.height;
}

} // namespace

Picture PictureLibrary::find(std::string_view name)
{
    std::string key(name);
    if (const auto known = found_.find(key); known != found_.end())
        return known->second;
    auto picture = locate(key);
    if (picture)
        found_.emplace(std::move(key), picture);
    return picture;
}

std::shared_ptr<Texture> PictureLibrary::sheet(std::string_view name)
{
    indexOnce();
    const auto stem = Path(name).stem();
    std::vector<std::string> passed_over;
    std::shared_ptr<Texture> found;
    // Not waiting for an update's to be decoded: its pictures will come from the next sheet that holds them if need be.
    for (const auto& sheet : sheets_)
        if (sheet.image.stem() == stem && (found = texture(sheet.image, sheet.folder, sheet.mipmaps, passed_over)))
            break;
    for (const auto& line : passed_over)
        log_.error("%s%s", line, found ? shipped_serves : "");
    return found;
}

void PictureLibrary::purgeUnused()
{
    found_.clear();
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() <= 1; });
    std::erase_if(on_trial_, [](const auto& entry) { return entry.second.expired(); });
}

std::string PictureLibrary::report() const
{
    double bytes = 0;
    for (const auto& [file, texture] : textures_)
        bytes += texture->size().width * texture->size().height * sizeof(Image::Pixel);
    return fmt::format("{} textures, {:.1f} MB", textures_.size(), bytes / (1 << 20));
}

std::vector<PictureLibrary::Held> PictureLibrary::held() const
{
    std::vector<Held> held;
    for (const auto& [file, texture] : textures_) {
        const auto sheet = std::ranges::find(sheets_, file, &Sheet::image);
        held.push_back({file, texture, sheet == sheets_.end() ? used_mipmaps : sheet->mipmaps});
    }
    return held;
}

void PictureLibrary::indexOnce()
{
    if (!std::exchange(indexed_, true))
        indexSheets();
}

void PictureLibrary::indexSheets()
{
    const auto& folders = search_path_.folders();
    for (std::size_t folder = 0; folder < folders.size(); ++folder)
        for (const auto& file : sheetIndexes(folders[folder]))
            indexSheet(file, folder);
}

void PictureLibrary::indexSheet(const Path& file, std::size_t folder)
{
    std::string error = "it lists no pictures";
    const auto sheet = json::parse(loadTextFile(file).value_or(""), &error);
    const auto& pictures = json::field(sheet, "pictures");
    const double scale = json::number(sheet, "scale").value_or(1);
    if (!pictures.is_object() || scale <= 0)
        return log_.error("%s: %s", file.string(), scale > 0 ? error : "its scale must be above 0");

    for (const auto& [name, picture] : pictures.items()) {
        const auto number = [&picture = picture](std::string_view key) {
            return json::number(picture, key).value_or(0);
        };
        const Rect box{{number("x"), number("y")}, {number("w"), number("h")}};
        const Size size{box.size.width / scale, box.size.height / scale};
        if (!(size.width > 0 && size.height > 0)) {
            log_.error("%s: %s has no size", file.string(), name);
            continue;
        }
        auto trim = trimOf(picture);
        if (trim && !fitsIn(*trim, box)) {
            log_.error("%s: the trim of %s does not lie within it, so it is drawn whole", file.string(), name);
            trim.reset();
        }
        if (trim)
            trim->origin += box.origin;
        index_[name].push_back(Entry{sheets_.size(), box, size, sliceOf(picture), trim});
    }
    // Anything but a plain no keeps them.
    const bool drawn_small = json::field(sheet, "mipmaps") != Json(false);
    sheets_.push_back({Path(file).replace_extension(".png"), folder, drawn_small ? used_mipmaps : 0});
}

Picture PictureLibrary::locate(const std::string& name)
{
    indexOnce();
    // In the order of the search path. A loose file replaces a sheet's picture in a later folder and takes its place;
    // what cannot be decoded gives way to the next.
    std::vector<std::string> passed_over;
    Picture found;
    std::size_t from = 0;
    if (const auto indexed = index_.find(name.substr(0, name.rfind('.'))); indexed != index_.end()) {
        for (const auto& entry : indexed->second) {
            const auto folder = sheets_[entry.sheet].folder;
            found = fromLooseFile(name, from, folder, passed_over);
            if (found) {
                found.size = entry.size;
                found.slice = entry.slice;
                break;
            }
            if ((found = fromSheet(name, entry, passed_over)))
                break;
            from = folder;
        }
    }
    if (!found)
        found = fromLooseFile(name, from, search_path_.folders().size(), passed_over);
    for (const auto& line : passed_over)
        log_.error("%s%s", line, found ? shipped_serves : "");
    return found;
}

Picture PictureLibrary::fromSheet(const std::string& name, const Entry& entry, std::vector<std::string>& passed_over)
{
    const auto& sheet_file = sheets_[entry.sheet];
    const auto sheet = texture(sheet_file.image, sheet_file.folder, sheet_file.mipmaps, passed_over);
    if (!sheet || refusedOnTrial(sheet_file.image, passed_over))
        return {};
    const auto fromBottom = [&](const Rect& from_top) {
        return Rect{{from_top.origin.x, sheet->size().height - from_top.top()}, from_top.size};
    };
    Picture found{name, sheet, fromBottom(entry.from_top), entry.size, entry.slice};
    if (entry.trim)
        found.visible = fromBottom(*entry.trim);
    return found;
}

Picture PictureLibrary::fromLooseFile(const std::string& name, std::size_t from, std::size_t to,
                                      std::vector<std::string>& passed_over)
{
    if (!staysInside(name))
        return {};
    for (auto folder = from; folder < to; ++folder) {
        const auto file = search_path_.folders()[folder] / name;
        std::error_code absent;
        if (!std::filesystem::is_regular_file(file, absent))
            continue;
        if (const auto whole = texture(file, folder, used_mipmaps, passed_over);
            whole && !refusedOnTrial(file, passed_over))
            return {name, whole, {{}, whole->size()}, whole->size()};
    }
    return {};
}

std::shared_ptr<Texture> PictureLibrary::texture(const Path& file, std::size_t folder, int mipmaps,
                                                 std::vector<std::string>& passed_over)
{
    if (const auto held = textures_.find(file); held != textures_.end())
        return held->second;
    if (refused_.contains(file))
        return nullptr;
    const auto size = imageSize(file);
    const bool from_update = search_path_.isUpdate(folder);
    const auto refuse = [&](const std::string& why) -> std::shared_ptr<Texture> {
        refused_.insert(file);
        if (from_update)
            passed_over.push_back(file.string() + " from the update: " + why);
        else
            log_.error("%s: %s", file.string(), why);
        return nullptr;
    };
    if (!size)
        return refuse("it is no picture");
    // Refused before its pixels are: a file of a few hundred kilobytes may stand for gigabytes of them.
    if (from_update && std::max(size->width, size->height) > largest_update_side)
        return refuse(fmt::format("it is {} by {} pixels, over the {} a side of the largest sheet", size->width,
                                  size->height, largest_update_side));
    auto decoding = decoder_.request(file, mipmaps);
    // Only a whole decoding tells whether an update's picture can serve; it is then not decoded again when drawn.
    if (from_update)
        on_trial_.insert_or_assign(file, decoding);
    return textures_[file] = std::make_shared<Texture>(*size, std::move(decoding));
}

bool PictureLibrary::refusedOnTrial(const Path& file, std::vector<std::string>& passed_over)
{
    const auto trial = on_trial_.find(file);
    if (trial == on_trial_.end())
        return false;
    const auto decoding = trial->second.lock();
    on_trial_.erase(trial);
    if (!decoding || decoding->wait())
        return false;
    textures_.erase(file);
    refused_.insert(file);
    passed_over.push_back(file.string() + " from the update: it cannot be decoded");
    return true;
}

} // namespace zizovu
