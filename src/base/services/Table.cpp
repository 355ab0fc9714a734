#include "base/services/Table.h"

namespace zizovu {

Json loadTable(const Log& log, const SearchPath& paths, std::string_view name)
{
    const auto file = fmt::format("tables/{}.json", name);
    const auto text = paths.read(file);
    if (!text) {
        log.missing(file);
        return Json::array();
    }
    std::string error = "not an array";
    auto rows = json::parse(*text, &error);
    if (rows.is_array())
        return rows;
    log.error("%s: %s", file, error);
    return Json::array();
}

} // namespace zizovu
