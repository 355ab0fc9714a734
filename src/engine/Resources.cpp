/*
 * Turns the names of pictures, sheets, fonts and JSON files into shared objects. Pictures and
 * sheets come from the picture library, while JSON passes through `parsedAs`, which checks an
 * update's file against the shipped one and keeps the result by type and file name. Fonts join the
 * two paths, as a bitmap font is either such a file or a picture cut into glyphs. `purgeUnused`
 * lets go of parsed files that only the cache holds, and `dropCaches` starts both stores afresh.
 */
#include "engine/Resources.h"

#include "engine/PictureLibrary.h"
#include "engine/TextStyle.h"
#include "engine/render/Texture.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/SystemFont.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace zizovu {

Resources::Resources(const Log& log, const SearchPath& search_path)
    : log_(log), search_path_(search_path), pictures_(std::make_unique<PictureLibrary>(log, search_path)),
      glyphs_(std::make_shared<GlyphAtlas>(log))
{
}

Resources::~Resources() = default;

Picture Resources::picture(std::string_view name)
{
    auto found = tryPicture(name);
    if (!found)
        log_.missing(name);
    return found;
}

Picture Resources::tryPicture(std::string_view name)
{
    return pictures_->find(name);
}

Picture Resources::pictureFromFile(const Path& file, int max_side)
{
    // The size is asked for first, so too large a picture is turned away before it is decoded:
    // with a limit of 1024, a side of 1024 passes and one of 1025 does not.
    const auto size = imageSize(file);
    if (!size || std::max(size->width, size->height) > static_cast<float>(max_side))
        return {};
    auto image = decodeImage(file);
    if (!image)
        return {};
    return {
        file.filename().string(), std::make_shared<Texture>(*size, withMipmaps(std::move(*image))), {{}, *size}, *size};
}

std::shared_ptr<Texture> Resources::preloadSheet(std::string_view name)
{
    // `preloaded_` notes the sheet weakly, so the note itself keeps nothing alive.
    auto sheet = pictures_->sheet(name);
    if (!sheet)
        log_.missing(name);
    else
        preloaded_.push_back(sheet);
    return sheet;
}

std::shared_ptr<Texture> Resources::preloadSheetOf(std::string_view name)
{
    auto sheet = picture(name).texture;
    if (sheet)
        preloaded_.push_back(sheet);
    return sheet;
}

std::shared_ptr<Texture> Resources::decodedSheet()
{
    // Forgets sheets that are gone, and those neither decoding nor decoded, which have nothing to
    // hand over. The loop below relies on this, as it uses `held` without a null check.
    std::erase_if(preloaded_, [](const auto& sheet) {
        const auto held = sheet.lock();
        return !held || !(held->decoded() || held->decoding());
    });
    for (const auto& sheet : preloaded_)
        if (auto held = sheet.lock(); held->decoded())
            return held;
    return nullptr;
}

std::shared_ptr<const Font> Resources::font(const TextStyle& style)
{
    if (auto bitmap = style.font.empty() ? nullptr : bitmapFont(style))
        return bitmap;
    return std::make_shared<SystemFont>(glyphs_, style.size, style.outline.has_value());
}

std::shared_ptr<const Font> Resources::bitmapFont(const TextStyle& style)
{
    const auto file = sourceFile("fonts", style.font);
    // Without a glyph size only a font file can serve, so it is asked for even when absent, and
    // `parsed` logs that. With one, an existing file still goes before the picture.
    if (style.glyph_size == Size() || search_path_.findFile(file))
        return parsed<BitmapFont>(file, [this](const Json& source) { return BitmapFont(source, *this); });
    const auto grid = picture(style.font);
    return grid ? std::make_shared<BitmapFont>(grid, style.glyph_size, style.first_glyph) : nullptr;
}

std::shared_ptr<const void> Resources::parsedAs(std::type_index type, std::string_view file, const Parser& parse,
                                                const Comparer& unlike)
{
    // The type is part of the key because `parsed` casts the result to its `T` unchecked: one file
    // read as two types needs two entries.
    const std::pair key{type, std::string(file)};
    if (const auto known = parsed_.find(key); known != parsed_.end())
        return known->second;
    std::shared_ptr<const void> result;
    search_path_.serving(log_, file, [&](const Path& path) -> std::optional<std::string> {
        // The reason given when the source comes out null and the parser has written none.
        std::string error = "it holds nothing";
        try {
            const auto source = json::parse(loadTextFile(path).value_or(""), &error);
            if (source.is_null())
                return error;
            if (auto lack = lacksShippedNames(file, path, source))
                return lack;
            // Kept apart from `result` until the comparison has passed, so that a refused
            // candidate is never returned. With no comparer, or no shipped counterpart, there is
            // nothing to compare and it is taken.
            auto candidate = parse(source);
            if (const auto shipped = unlike ? parsedShipped(file, path, parse) : nullptr)
                if (auto difference = unlike(candidate.get(), shipped.get()))
                    return difference;
            result = std::move(candidate);
            return std::nullopt;
        } catch (const std::exception& exception) {
            return exception.what();
        }
    });
    // A failure is not remembered, so the next call tries the file again.
    return result ? parsed_.emplace(key, std::move(result)).first->second : nullptr;
}

std::optional<std::string> Resources::lacksShippedNames(std::string_view file, const Path& path,
                                                        const Json& source) const
{
    const auto shipped = file.starts_with("layouts/") ? search_path_.findShipped(file) : std::nullopt;
    if (!shipped || *shipped == path)
        return std::nullopt;
    const bool looks = file.starts_with("layouts/looks");
    std::vector<std::string> lacking;
    // Repeats count: if the shipped file holds a, a, b and the update a, b, c, the update lacks
    // one a, while its extra c does no harm.
    std::ranges::set_difference(namesIn(json::parse(loadTextFile(*shipped).value_or("")), looks),
                                namesIn(source, looks), std::back_inserter(lacking));
    if (lacking.empty())
        return std::nullopt;
    return fmt::format("it lacks {} of the shipped one", fmt::join(lacking, ", "));
}

std::shared_ptr<const void> Resources::parsedShipped(std::string_view file, const Path& path, const Parser& parse) const
{
    const auto shipped = search_path_.findShipped(file);
    if (!shipped || *shipped == path)
        return nullptr;
    try {
        const auto source = json::parse(loadTextFile(*shipped).value_or(""));
        return source.is_null() ? nullptr : parse(source);
    } catch (const std::exception&) {
        // The shipped file's own faults are told when it is asked to serve.
        return nullptr;
    }
}

void Resources::purgeUnused()
{
    // A count of 1 means that only this cache holds the entry. Parsed files go before the
    // textures, so that textures which they alone held are unused by the time the library is
    // purged.
    std::erase_if(parsed_, [](const auto& entry) { return entry.second.use_count() == 1; });
    pictures_->purgeUnused();
}

void Resources::dropCaches()
{
    parsed_.clear();
    // A library indexes the search path once and remembers the files it refused, so only a new one
    // sees changed files.
    pictures_ = std::make_unique<PictureLibrary>(log_, search_path_);
}

std::string Resources::report() const
{
    return pictures_->report();
}

std::vector<PictureLibrary::Held> Resources::heldTextures() const
{
    return pictures_->held();
}

std::multiset<std::string> namesIn(const Json& layout, bool looks)
{
    std::multiset<std::string> names;
    if (looks && layout.is_object())
        for (const auto& [look, keys] : layout.items())
            names.insert(look);
    // Named as a `std::function` so that it can call itself. A "name" that is no string is not
    // counted, yet its value is still searched.
    const std::function<void(const Json&)> gather = [&](const Json& value) {
        if (value.is_object())
            if (const auto name = value.find("name"); name != value.end() && name->is_string())
                names.insert(name->get<std::string>());
        if (value.is_structured())
            for (const auto& inner : value)
                gather(inner);
    };
    gather(layout);
    return names;
}

std::string sourceFile(std::string_view folder, std::string_view name)
{
    // Only the last ending goes: "a.b.png" gives "a.b". Without a dot, `rfind` gives `npos` and
    // the whole name stays.
    return fmt::format("{}/{}.json", folder, name.substr(0, name.rfind('.')));
}

} // namespace zizovu
