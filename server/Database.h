#pragma once

#include "core/Files.h"
#include "core/Json.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace zizovu::server {

using UserId = std::int64_t;

/// One connection to the server's SQLite file, for one thread at a time. Every failure throws.
class Database {
public:
    /// A statement that is fixed when the program is compiled, so that no outside text can become SQL.
    struct Sql {
        consteval Sql(const char* text) : text(text) {}
        const char* text;
    };
    using Value = std::variant<std::int64_t, std::string>;
    using Values = std::initializer_list<Value>;

    static Path fileIn(const Path& folder) { return folder / "zizovu.db"; }

    /// Makes the folder, the file and its tables when they are absent.
    explicit Database(const Path& folder);
    ~Database();

    /// Commits what `work` did, or nothing of it when it throws.
    void transaction(const std::function<void()>& work);

    /// The number of rows changed.
    int run(Sql sql, Values values = {});
    /// An array of objects keyed by column name. A NULL column is left out.
    Json rows(Sql sql, Values values = {});
    /// The first of them, or null.
    Json row(Sql sql, Values values = {});
    /// The one column of the first row.
    std::optional<std::int64_t> number(Sql sql, Values values = {});
    bool exists(Sql sql, Values values = {});

private:
    SQLite::Statement& prepare(Sql sql, Values values);

    std::unique_ptr<SQLite::Database> connection_;
    std::map<const char*, std::unique_ptr<SQLite::Statement>> statements_;
};

} // namespace zizovu::server
