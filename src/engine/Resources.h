#pragma once

#include "core/Json.h"
#include "core/Log.h"
#include "core/SearchPath.h"
#include "engine/Picture.h"
#include "engine/PictureLibrary.h"

#include <functional>
#include <map>
#include <set>
#include <typeindex>

namespace zizovu {

class Font;
class GlyphAtlas;
class Texture;
struct TextStyle;

/// Finds pictures, fonts and data files by name and remembers them. A sheet is decoded on a thread of its own from when
/// it is first asked for, and reaches the driver when it is first drawn.
class Resources {
public:
    Resources(const Log& log, const SearchPath& search_path);
    ~Resources();

    /// From whichever sheet holds it, or a loose file. A missing one is logged and comes back empty.
    Picture picture(std::string_view name);
    /// Empty, and not logged, when there is none.
    Picture tryPicture(std::string_view name);
    /// A picture from outside the game, decoded at once, at one point a pixel. Empty when the file is no picture or
    /// has a side above `max_side` pixels.
    Picture pictureFromFile(const Path& file, int max_side = 1024);

    /// A sheet, "cells.plist", that is decoded from now on, so that its pictures are ready by the time they are drawn.
    /// Held, it stays; a missing one is logged and comes back null.
    std::shared_ptr<Texture> preloadSheet(std::string_view name);
    /// As `preloadSheet`, for the sheet that holds the picture, "pet_001.png".
    std::shared_ptr<Texture> preloadSheetOf(std::string_view picture);

    /// One sheet that has been decoded for a screen that is yet to draw it, if any: it is worth the driver's time now.
    std::shared_ptr<Texture> decodedSheet();

    /// Never null: the system font stands in for a bitmap font that cannot be had.
    std::shared_ptr<const Font> font(const TextStyle& style);

    /// The JSON file as `parse` turns it into a `T`, once. Null, and logged with the file's name, when it is missing,
    /// is not JSON, or `parse` throws. A file from an update that fails so gives way to the shipped one.
    template <class T, class Parse>
    std::shared_ptr<const T> parsed(std::string_view file, Parse parse)
    {
        return std::static_pointer_cast<const T>(
            parsedAs(typeid(T), file, [&](const Json& json) { return std::make_shared<const T>(parse(json)); }));
    }
    /// As above, and a file from an update gives way as well when `unlike` (the update's, the shipped) says how the
    /// two differ.
    template <class T, class Parse, class Unlike>
    std::shared_ptr<const T> parsed(std::string_view file, Parse parse, Unlike unlike)
    {
        return std::static_pointer_cast<const T>(parsedAs(
            typeid(T), file, [&](const Json& json) { return std::make_shared<const T>(parse(json)); },
            [&](const void* update, const void* shipped) {
                return unlike(*static_cast<const T*>(update), *static_cast<const T*>(shipped));
            }));
    }

    /// Lets go of the textures and parsed files that nothing uses.
    void purgeUnused();
    /// Forgets everything, so that updated files are found. What is on screen stays as it is.
    void dropCaches();
    /// One line for the log: how many textures are held, and their size.
    std::string report() const;
    /// Every texture of a picture held, for measuring where memory goes.
    std::vector<PictureLibrary::Held> heldTextures() const;

private:
    using Parser = std::function<std::shared_ptr<const void>(const Json&)>;
    using Comparer = std::function<std::optional<std::string>(const void* update, const void* shipped)>;

    std::shared_ptr<const void> parsedAs(std::type_index type, std::string_view file, const Parser& parse,
                                         const Comparer& unlike = {});
    /// A layout or file of looks from an update must hold every name that the shipped one of that name holds, and as
    /// often, since the code looks its nodes, timelines and looks up by name. Says which it lacks, if any.
    std::optional<std::string> lacksShippedNames(std::string_view file, const Path& path, const Json& source) const;
    /// Null when the file is the shipped one, or there is no shipped one that parses.
    std::shared_ptr<const void> parsedShipped(std::string_view file, const Path& path, const Parser& parse) const;
    std::shared_ptr<const Font> bitmapFont(const TextStyle& style);

    const Log& log_;
    const SearchPath& search_path_;
    std::unique_ptr<PictureLibrary> pictures_;
    std::shared_ptr<GlyphAtlas> glyphs_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> parsed_;
    std::vector<std::weak_ptr<Texture>> preloaded_;
};

/// The values of every "name" field, at any depth, as often as each stands: the nodes and timelines of a layout. In a
/// file of looks, its looks as well.
std::multiset<std::string> namesIn(const Json& layout, bool looks = false);

/// Where a resource's source lies: ("particles", "lz13.plist") gives "particles/lz13.json".
std::string sourceFile(std::string_view folder, std::string_view name);

} // namespace zizovu
