#include "core/SearchPath.h"

#include "core/Log.h"

namespace zizovu {

SearchPath SearchPath::shipped(const std::optional<Path>& upgrade)
{
    // Programs stand in <build>/bin, beside the baked pictures in res/ and links to the sources in data/.
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    SearchPath path({build / "data/src"});
    if (upgrade)
        for (const auto* folder : {"src", "src/scene", "res"})
            path.add(*upgrade / folder, Origin::update);
    for (const auto* folder : {"data/src/scene", "data/res", "res"})
        path.add(build / folder);
    return path;
}

void SearchPath::add(Path folder, Origin origin)
{
    if (origin == Origin::update)
        update_folders_.push_back(folders_.size());
    folders_.push_back(std::move(folder));
}

std::optional<Path> SearchPath::findFile(std::string_view name) const
{
    return find(name, true);
}

std::optional<Path> SearchPath::findShipped(std::string_view name) const
{
    return find(name, false);
}

std::optional<Path> SearchPath::find(std::string_view name, bool updates_too) const
{
    if (!staysInside(name))
        return std::nullopt;
    for (std::size_t folder = 0; folder < folders_.size(); ++folder) {
        std::error_code error;
        if (auto file = folders_[folder] / name;
            (updates_too || !isUpdate(folder)) && std::filesystem::is_regular_file(file, error))
            return file;
    }
    return std::nullopt;
}

std::optional<std::string> SearchPath::read(std::string_view name) const
{
    const auto file = findFile(name);
    return file ? loadTextFile(*file) : std::nullopt;
}

std::vector<Path> SearchPath::sources(std::string_view name) const
{
    std::vector<Path> files;
    for (const auto& file : {findFile(name), findShipped(name)})
        if (file && std::ranges::find(files, *file) == files.end())
            files.push_back(*file);
    return files;
}

std::optional<Path> SearchPath::serving(const Log& log, std::string_view name, const Refusal& refusal) const
{
    const auto files = sources(name);
    if (files.empty())
        log.missing(name);
    const auto shipped = findShipped(name);
    for (std::size_t choice = 0; choice < files.size(); ++choice) {
        const auto why = refusal(files[choice]);
        if (!why)
            return files[choice];
        log.error("%s%s: %s%s", name, files[choice] == shipped ? "" : " from the update", *why,
                  choice + 1 < files.size() ? shipped_serves : "");
    }
    return std::nullopt;
}

} // namespace zizovu
