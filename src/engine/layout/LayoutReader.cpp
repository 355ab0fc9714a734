/*
 * Merges the sources of each layout node into one NodeData. read() lays the included file down
 * first, then the looks in their order, then the node's own values and children, so that what is
 * read later wins. Files and looks are read through borrow(), which calls read() again, so they
 * may have includes and looks themselves, and open_ stops those that lead back.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/Engine.h"
#include "engine/layout/Layout.h"
#include "engine/layout/NodeData.h"

#include <nlohmann/json.hpp>

#include <set>

namespace zizovu {
namespace {

constexpr std::string_view looks_file = "layouts/looks.json";
constexpr std::string_view looks_folder = "layouts/looks";

std::shared_ptr<const Json> loadJson(Engine& engine, std::string_view file)
{
    return engine.resources().parsed<Json>(file, [](const Json& json) { return json; });
}

/// Every look of every file of looks.
class Looks {
public:
    struct Look {
        std::string file;
        Json keys;
    };

    Looks(Engine& engine, const Json& main_file)
    {
        // The main file goes first, because addFile keeps the first look of each name.
        addFile(DataReader(engine, main_file, std::string(looks_file)), std::string(looks_file));
        for (const auto& file : furtherFiles(engine.searchPath()))
            if (const auto json = loadJson(engine, file))
                addFile(DataReader(engine, *json, file), file);
    }

    const Look* find(const std::string& name) const { return looks_.contains(name) ? &looks_.at(name) : nullptr; }

private:
    static std::set<std::string> furtherFiles(const SearchPath& search_path)
    {
        // A set, so that a file name found in several folders of the search path is listed once,
        // and the files come in a fixed order.
        std::set<std::string> files;
        for (const auto& folder : search_path.folders()) {
            // Taking the error code makes a folder that does not exist an empty one instead of an
            // exception.
            std::error_code absent;
            for (const auto& entry : std::filesystem::directory_iterator(folder / looks_folder, absent))
                if (entry.path().extension() == ".json")
                    files.insert(looks_folder / entry.path().filename());
        }
        return files;
    }

    void addFile(const DataReader& reader, const std::string& file)
    {
        // try_emplace leaves an existing look as it is, so the later one is reported and dropped.
        for (const auto& [name, look] : reader.entries())
            if (const auto [earlier, added] = looks_.try_emplace(name, Look{file, look.value()}); !added)
                look.report("already defined in " + earlier->second.file);
    }

    std::map<std::string, Look> looks_;
};

} // namespace

void LayoutReader::read(DataReader reader, NodeData& node)
{
    if (const auto include = reader.field("include"))
        readInclude(*include, node);
    for (const auto& look : reader.list("look"))
        readLook(look, node);
    node.readValues(reader);
    readChildren(reader, node);
    reader.finish();
}

void LayoutReader::readInclude(const DataReader& name, NodeData& node)
{
    std::string layout;
    if (!name.to(layout))
        return;
    // Set before loading, so the node counts as a layout even if its file cannot be had.
    node.includes = true;
    // The default goes in before the file is read, so that a size in the file replaces it.
    node.size = node.size.value_or(play_area_size);
    const auto file = sourceFile("layouts", layout);
    if (const auto json = loadJson(name.engine(), file))
        borrow(name, DataReader(name.engine(), *json, file), node);
}

void LayoutReader::readLook(const DataReader& name, NodeData& node)
{
    std::string look_name;
    if (!name.to(look_name))
        return;
    auto& engine = name.engine();
    // Held until the end of the method, because the look and the reader made from its keys refer
    // into it.
    const auto looks =
        engine.resources().parsed<Looks>(looks_file, [&](const Json& json) { return Looks(engine, json); });
    if (const auto* look = looks ? looks->find(look_name) : nullptr)
        borrow(name, DataReader(engine, look->keys, look->file + ", look " + look_name), node);
    else
        name.report("unknown look \"" + look_name + '"');
}

void LayoutReader::readChildren(DataReader& reader, NodeData& node)
{
    auto& children = node.children;
    // Only children from includes and looks can be overlaid; two of the node's own with one name
    // stay two. With a and b borrowed, the own children b, c, c change b and append both c, which
    // makes four.
    const auto borrowed = std::ssize(children);
    for (const auto& child : reader.list("children")) {
        const auto name = json::text(child.value(), "name");
        // Worked out anew each time, since emplace_back may move the children and invalidate
        // iterators.
        const auto last = children.begin() + borrowed;
        const auto namesake = name ? std::ranges::find(children.begin(), last, *name, &NodeData::name) : last;
        auto& data = namesake != last ? *namesake : children.emplace_back();
        read(child, data);
        // Checked after the child is merged, because its type may come from a look or an include.
        if (!data.timelines.empty() && data.type() != NodeData::Type::layout)
            child.report("only a layout has timelines");
    }
}

void LayoutReader::borrow(const DataReader& asker, const DataReader& source, NodeData& node)
{
    // Only sources still being read are refused; the same look may be used again once it is
    // closed.
    if (std::ranges::find(open_, source.place()) != open_.end())
        return asker.report("leads back to itself");
    open_.push_back(source.place());
    read(source, node);
    open_.pop_back();
}

} // namespace zizovu
