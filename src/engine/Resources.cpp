#include "engine/Resources.h"

#include "engine/PictureLibrary.h"
#include "engine/TextStyle.h"
#include "engine/render/Texture.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/SystemFont.h"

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
    auto sheet = pictures_->sheet(name);
    if (!sheet)
        log_.missing(name);
    else
        preloaded_.push_back(sheet);
    return sheet;
}

std::shared_ptr<Texture> Resources::decodedSheet()
{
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
    if (style.glyph_size == Size() || search_path_.findFile(file))
        return parsed<BitmapFont>(file, [this](const Json& source) { return BitmapFont(source, *this); });
    const auto grid = picture(style.font);
    return grid ? std::make_shared<BitmapFont>(grid, style.glyph_size, style.first_glyph) : nullptr;
}

std::shared_ptr<const void> Resources::parsedAs(std::type_index type, std::string_view file, const Parser& parse)
{
    const std::pair key{type, std::string(file)};
    if (const auto known = parsed_.find(key); known != parsed_.end())
        return known->second;
    const auto text = search_path_.read(file);
    if (!text) {
        log_.missing(file);
        return nullptr;
    }
    std::string error = "it holds nothing";
    try {
        if (const auto source = json::parse(*text, &error); !source.is_null())
            return parsed_.emplace(key, parse(source)).first->second;
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    log_.error("%s: %s", file, error);
    return nullptr;
}

void Resources::purgeUnused()
{
    std::erase_if(parsed_, [](const auto& entry) { return entry.second.use_count() == 1; });
    pictures_->purgeUnused();
}

void Resources::dropCaches()
{
    parsed_.clear();
    pictures_ = std::make_unique<PictureLibrary>(log_, search_path_);
}

std::string Resources::report() const
{
    return pictures_->report();
}

std::string sourceFile(std::string_view folder, std::string_view name)
{
    return fmt::format("{}/{}.json", folder, name.substr(0, name.rfind('.')));
}

} // namespace zizovu
