#pragma once

#include "core/Json.h"
#include "core/Log.h"
#include "core/SearchPath.h"
#include "engine/Picture.h"
#include "engine/render/Decoder.h"

#include <map>
#include <set>
#include <unordered_map>

namespace zizovu {

/// The longest side of a picture from an update: the bake makes no shipped sheet longer, and since drivers give their
/// limits in powers of two, one that takes the longest shipped sheet (a map, 3154 texels) takes this too.
constexpr int largest_update_side = 4096;

/// Knows which sheet or loose file holds each picture, and shares their textures.
class PictureLibrary {
public:
    PictureLibrary(const Log& log, const SearchPath& search_path) : log_(log), search_path_(search_path) {}

    /// Empty when there is none.
    Picture find(std::string_view name);
    /// The texture of a sheet, "cells.plist", on its way from the decoder; null when there is no such sheet.
    std::shared_ptr<Texture> sheet(std::string_view name);
    void purgeUnused();
    std::string report() const;

    struct Held {
        Path file;
        std::shared_ptr<Texture> texture;
        int mipmaps = used_mipmaps;
    };
    /// Every texture held, for measuring where memory goes.
    std::vector<Held> held() const;

private:
    struct Sheet {
        Path image;
        std::size_t folder = 0;     ///< Its place on the search path.
        int mipmaps = used_mipmaps; ///< None where its index says that its pictures are never drawn small.
    };
    struct Entry {
        std::size_t sheet = 0;
        Rect from_top; ///< In texels, with y running down.
        Size size;
        std::optional<Insets> slice;
        std::optional<Rect> trim; ///< In texels, with y running down.
    };

    void indexOnce();
    void indexSheets();
    void indexSheet(const Path& file, std::size_t folder);
    Picture locate(const std::string& name);
    /// Each of these adds to `passed_over` a line for an update's file that cannot serve.
    Picture fromSheet(const std::string& name, const Entry& entry, std::vector<std::string>& passed_over);
    /// From the first file of that name in the folders [from, to) that is a picture.
    Picture fromLooseFile(const std::string& name, std::size_t from, std::size_t to,
                          std::vector<std::string>& passed_over);
    /// On its way from the decoder, with `mipmaps` smaller copies. An update's file is on trial until its decoding has
    /// ended.
    std::shared_ptr<Texture> texture(const Path& file, std::size_t folder, int mipmaps,
                                     std::vector<std::string>& passed_over);
    /// Waits for the decoding of a file on trial: one that cannot be decoded is refused.
    bool refusedOnTrial(const Path& file, std::vector<std::string>& passed_over);

    const Log& log_;
    const SearchPath& search_path_;
    bool indexed_ = false;
    std::vector<Sheet> sheets_;
    std::unordered_map<std::string, std::vector<Entry>> index_; ///< By name without its ending, in folder order.
    std::unordered_map<std::string, Picture> found_;
    std::map<Path, std::shared_ptr<Texture>> textures_;
    std::set<Path> refused_; ///< Files that are no picture, or an update's that cannot be decoded or are too large.
    /// An update's files that have yet to be seen whole, by their decodings, which their textures hold. Once a texture
    /// has taken its pixels to the driver, they were whole.
    std::map<Path, std::weak_ptr<Decoding>> on_trial_;
    Decoder decoder_;
};

} // namespace zizovu
