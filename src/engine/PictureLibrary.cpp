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
    const auto found = std::ranges::find(sheets_, stem, [](const Sheet& sheet) { return sheet.image.stem(); });
    return found == sheets_.end() ? nullptr : texture(found->image);
}

void PictureLibrary::purgeUnused()
{
    found_.clear();
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

std::string PictureLibrary::report() const
{
    double bytes = 0;
    for (const auto& [file, texture] : textures_)
        bytes += texture->size().width * texture->size().height * sizeof(Image::Pixel);
    return fmt::format("{} textures, {:.1f} MB", textures_.size(), bytes / (1 << 20));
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
        if (size.width > 0 && size.height > 0)
            index_.try_emplace(name, Entry{sheets_.size(), box, size, sliceOf(picture)});
        else
            log_.error("%s: %s has no size", file.string(), name);
    }
    sheets_.push_back({Path(file).replace_extension(".png"), folder});
}

Picture PictureLibrary::locate(const std::string& name)
{
    indexOnce();
    const auto indexed = index_.find(name.substr(0, name.rfind('.')));
    if (indexed == index_.end())
        return fromLooseFile(name, search_path_.folders().size());

    const auto& entry = indexed->second;
    auto update = fromLooseFile(name, sheets_[entry.sheet].folder);
    if (!update)
        return fromSheet(name, entry);
    // Whatever its density, it takes the place of the picture that it replaces.
    update.size = entry.size;
    update.slice = entry.slice;
    return update;
}

Picture PictureLibrary::fromSheet(const std::string& name, const Entry& entry)
{
    const auto sheet = texture(sheets_[entry.sheet].image);
    if (!sheet)
        return {};
    const auto& box = entry.from_top;
    return {name, sheet, {{box.origin.x, sheet->size().height - box.top()}, box.size}, entry.size, entry.slice};
}

Picture PictureLibrary::fromLooseFile(const std::string& name, std::size_t folders)
{
    const auto first = search_path_.folders().begin();
    const auto file = SearchPath({first, first + static_cast<std::ptrdiff_t>(folders)}).findFile(name);
    const auto whole = file ? texture(*file) : nullptr;
    return whole ? Picture{name, whole, {{}, whole->size()}, whole->size()} : Picture();
}

std::shared_ptr<Texture> PictureLibrary::texture(const Path& file)
{
    if (const auto held = textures_.find(file); held != textures_.end())
        return held->second;
    const auto size = imageSize(file);
    if (!size) {
        log_.error("%s is no picture", file.string());
        return nullptr;
    }
    return textures_[file] = std::make_shared<Texture>(*size, decoder_.request(file));
}

} // namespace zizovu
