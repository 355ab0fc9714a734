/*
 * Turns one SVG sheet into a PNG atlas, a JSON index of where each picture lies in it, and a make
 * rule naming the files it was built from. The sheet is read, packed and drawn in that order, and
 * the index then joins the three results by position. A step that throws ends the run with status
 * 1, leaving the outputs after it unwritten.
 */
#include "Atlas.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

namespace {

using namespace zizovu::bake;

void write(const std::string& file, const std::string& text)
{
    // std::endl flushes before the stream is tested, so a failed write shows here and not unseen
    // in the destructor.
    if (!(std::ofstream(file) << text << std::endl))
        throw std::runtime_error("cannot write " + file);
}

std::string index(const SheetSource& sheet, const Packing& packing, const Atlas& atlas)
{
    nlohmann::json pictures;
    for (std::size_t i = 0; i < sheet.pictures.size(); ++i) {
        const auto& box = packing.boxes[i];
        auto& entry = pictures[sheet.pictures[i].name];
        entry = {{"x", box.x}, {"y", box.y}, {"w", box.width}, {"h", box.height}};
        if (const auto& slice = sheet.pictures[i].slice)
            entry["slice"] = *slice;
        // Left out when the visible part fills its box, so an entry without "trim" means the whole
        // box.
        if (const auto& visible = atlas.visible()[i]; visible.width < box.width || visible.height < box.height)
            entry["trim"] = {visible.x, visible.y, visible.width, visible.height};
    }
    nlohmann::json index{{"scale", sheet.scale}, {"pictures", pictures}};
    if (!sheet.mipmaps)
        index["mipmaps"] = false;
    return index.dump();
}

std::string escapedForMake(const std::string& path)
{
    std::string escaped;
    for (const char letter : path)
        escaped += letter == ' ' ? std::string("\\ ") : std::string(1, letter);
    return escaped;
}

std::string dependencies(const SheetSource& sheet, const std::string& target)
{
    auto rule = escapedForMake(target) + ": " + escapedForMake(sheet.file);
    for (const auto& file : sheet.includes)
        rule += " " + escapedForMake(file);
    return rule;
}

} // namespace

int main(int count, char** arguments)
{
    if (count != 3) {
        std::cerr
            << "usage: bake SHEET.svg OUTPUT\nWrites OUTPUT.png, its index OUTPUT.json and the depfile OUTPUT.d.\n";
        return 2;
    }
    try {
        const std::string output = arguments[2];
        const auto sheet = SheetSource::read(arguments[1]);
        const auto packing = pack(sheet);
        const Atlas atlas(sheet, packing);
        atlas.save(output + ".png");
        write(output + ".json", index(sheet, packing, atlas));
        write(output + ".d", dependencies(sheet, output + ".png"));
    } catch (const std::exception& error) {
        std::cerr << arguments[1] << ": " << error.what() << '\n';
        return 1;
    }
}
