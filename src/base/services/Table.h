#pragma once

#include "core/Json.h"
#include "core/Log.h"
#include "core/SearchPath.h"

#include <nlohmann/json.hpp>

namespace zizovu {

/// The array in res/tables/<name>.json. One that is missing, malformed or empty is logged and reads as empty; one from
/// an update that is so gives way to the shipped one.
Json loadTable(const Log& log, const SearchPath& paths, std::string_view name);

/// A designer's table, whose rows are made by `Row::read(const Json&)`. It is loaded at its first use, so that an
/// update installed before then counts, and stays as loaded: references to its rows last as long as it does.
template <class Row>
class Table {
public:
    Table(const Log& log, const SearchPath& paths, std::string name) : log_(log), paths_(paths), name_(std::move(name))
    {
    }

    const std::vector<Row>& rows() const
    {
        if (!rows_) {
            rows_.emplace();
            for (const auto& row : loadTable(log_, paths_, name_))
                rows_->push_back(Row::read(row));
        }
        return *rows_;
    }

    /// Counted from 1; null when there is no such row.
    const Row* row(int number) const
    {
        return number >= 1 && number <= std::ssize(rows()) ? &rows()[number - 1] : nullptr;
    }

private:
    const Log& log_;
    const SearchPath& paths_;
    std::string name_;
    mutable std::optional<std::vector<Row>> rows_;
};

} // namespace zizovu
