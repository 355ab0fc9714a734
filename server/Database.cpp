#include "server/Database.h"

#include "server/Schema.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <nlohmann/json.hpp>

namespace zizovu::server {
namespace {

/// How long to wait for the operator's commands, which open the same file.
constexpr int busy_milliseconds = 5000;

Json currentRow(SQLite::Statement& statement)
{
    auto row = Json::object();
    for (int index = 0; index < statement.getColumnCount(); ++index) {
        const auto column = statement.getColumn(index);
        if (column.isInteger())
            row[column.getName()] = column.getInt64();
        else if (!column.isNull())
            row[column.getName()] = column.getString();
    }
    return row;
}

} // namespace

Database::Database(const Path& folder)
{
    std::filesystem::create_directories(folder);
    connection_ = std::make_unique<SQLite::Database>(fileIn(folder).string(),
                                                     SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busy_milliseconds);
    // These come before the transaction, since SQLite ignores foreign_keys inside one and cannot
    // switch to WAL there.
    connection_->exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
    transaction([this] { connection_->exec(schema); });
}

Database::~Database() = default;

void Database::transaction(const std::function<void()>& work)
{
    // IMMEDIATE takes the write lock at the start, so what `work` reads cannot be outdated by
    // another connection before it writes. The destructor rolls back if commit() was not reached.
    SQLite::Transaction transaction(*connection_, SQLite::TransactionBehavior::IMMEDIATE);
    work();
    transaction.commit();
}

int Database::run(Sql sql, Values values)
{
    return prepare(sql, values).exec();
}

Json Database::rows(Sql sql, Values values)
{
    auto found = Json::array();
    for (auto& statement = prepare(sql, values); statement.executeStep();)
        found.push_back(currentRow(statement));
    return found;
}

Json Database::row(Sql sql, Values values)
{
    auto found = rows(sql, values);
    return found.empty() ? Json() : std::move(found.front());
}

std::optional<std::int64_t> Database::number(Sql sql, Values values)
{
    const auto found = row(sql, values);
    // max() over no rows gives one row whose only column is NULL; currentRow() drops it, so the
    // object is empty and the answer is nullopt.
    return found.empty() ? std::nullopt : json::int64(found.front());
}

bool Database::exists(Sql sql, Values values)
{
    return !rows(sql, values).empty();
}

SQLite::Statement& Database::prepare(Sql sql, Values values)
{
    // Keyed by the literal's address; equal texts at two addresses merely get a statement each.
    auto& statement = statements_[sql.text];
    if (!statement)
        statement = std::make_unique<SQLite::Statement>(*connection_, sql.text);
    statement->tryReset();
    int index = 0;
    for (const auto& value : values)
        std::visit([&](const auto& content) { statement->bind(++index, content); }, value);
    return *statement;
}

} // namespace zizovu::server
