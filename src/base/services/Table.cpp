/*
 * Hands `paths.serving` a callback that parses each candidate file into `rows` and answers with an
 * error text, or with nothing to accept it.
 */
#include "base/services/Table.h"

namespace zizovu {

Json loadTable(const Log& log, const SearchPath& paths, std::string_view name)
{
    const auto file = fmt::format("tables/{}.json", name);
    Json rows;
    paths.serving(log, file, [&](const Path& path) -> std::optional<std::string> {
        std::string error = "not an array";
        rows = json::parse(loadTextFile(path).value_or(""), &error);
        if (!rows.is_array())
            return error;
        if (rows.empty())
            return "it has no rows";
        return std::nullopt;
    });
    // A rejected file leaves its parse in `rows`, so the checks are made again.
    return rows.is_array() && !rows.empty() ? rows : Json::array();
}

} // namespace zizovu
