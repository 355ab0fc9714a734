#include "core/SearchPath.h"

namespace zizovu {

SearchPath SearchPath::shipped(const std::optional<Path>& upgrade)
{
    // Programs stand in <build>/bin, beside the baked pictures in res/ and links to the sources in data/.
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    SearchPath path({build / "data/src"});
    if (upgrade)
        for (const auto* folder : {"src", "src/scene", "res"})
            path.add(*upgrade / folder);
    for (const auto* folder : {"data/src/scene", "data/res", "res"})
        path.add(build / folder);
    return path;
}

std::optional<Path> SearchPath::findFile(std::string_view name) const
{
    if (!staysInside(name))
        return std::nullopt;
    for (const auto& folder : folders_) {
        std::error_code error;
        if (auto file = folder / name; std::filesystem::is_regular_file(file, error))
            return file;
    }
    return std::nullopt;
}

std::optional<std::string> SearchPath::read(std::string_view name) const
{
    const auto file = findFile(name);
    return file ? loadTextFile(*file) : std::nullopt;
}

} // namespace zizovu
