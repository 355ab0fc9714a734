/*
 * Carries out the keeper's mail and chat commands directly on the database in a data folder. The
 * constructor opens that database only when its file is already there. Each method checks what it
 * was given through helpers that throw std::invalid_argument, and the two that write do so
 * afterwards, in one transaction.
 */
#include "server/Operator.h"

#include "core/Text.h"
#include "server/Delivery.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace zizovu::server {
namespace {

std::unique_ptr<Database> openExisting(const Path& data)
{
    // A mistyped folder ends here with a message that names it, before any Database is made on it.
    if (!std::filesystem::exists(Database::fileIn(data)))
        throw std::invalid_argument("there is no server data in " + data.string());
    return std::make_unique<Database>(data);
}

void requireText(const std::string& text)
{
    if (text.empty())
        throw std::invalid_argument("the text is empty");
}

void requireAward(const std::string& items)
{
    // An empty part passes the digit test, since it holds no character that could fail, so only
    // toInteger can turn it away.
    const auto isNumber = [](const std::string& part) {
        return part.find_first_not_of("0123456789") == part.npos && toInteger(part);
    };
    for (const auto& item : split(items, ';')) {
        const auto parts = split(item, '_');
        // Two numbers will do as well as three: "1_2" and "1_2_50" pass, while "1" and "1_2_50_1"
        // throw.
        if (parts.size() < 2 || parts.size() > 3 || !std::ranges::all_of(parts, isNumber))
            throw std::invalid_argument(fmt::format("the item \"{}\" is not CATEGORY_TYPE_COUNT", item));
    }
}

} // namespace

Operator::Operator(const Path& data, const Clock& clock) : database_(openExisting(data)), clock_(clock) {}

Operator::~Operator() = default;

void Operator::sendMail(std::int64_t user_id, const std::string& text, const std::string& items)
{
    requireUser(user_id);
    requireText(text);
    if (!items.empty())
        requireAward(items);
    database_->transaction([&] { deliverMessage(*database_, user_id, {msg_type_mail, operator_id, text, items}); });
}

std::vector<ChatLine> Operator::readChat(std::optional<std::int64_t> user_id)
{
    if (user_id)
        requireUser(*user_id);
    std::vector<ChatLine> lines;
    // Without a user_id the first parameter is true and lets every row through, and the 0 is mere
    // filler. For player 7 the parameters are false and 7, so only that conversation is left.
    for (const auto& row : database_->rows("SELECT user_id, user_name, send_id, msg_time, msg_data "
                                           "FROM chat JOIN users USING (user_id) WHERE ? OR user_id = ? "
                                           "ORDER BY user_id, msg_time",
                                           {!user_id, user_id.value_or(0)}))
        lines.push_back({.user_id = row.at("user_id"),
                         .user_name = row.at("user_name"),
                         .from_player = row.at("send_id") != operator_id,
                         .time = row.at("msg_time"),
                         .text = row.at("msg_data")});
    return lines;
}

void Operator::answerChat(std::int64_t user_id, const std::string& text)
{
    requireUser(user_id);
    requireText(text);
    // The line is filed under the player but sent by operator_id, which readChat compares with
    // send_id to tell the two sides apart.
    database_->transaction([&] { addChatLine(*database_, user_id, operator_id, text, clock_.now()); });
}

void Operator::requireUser(std::int64_t user_id)
{
    if (!userExists(*database_, user_id))
        throw std::invalid_argument(fmt::format("there is no player {}", user_id));
}

} // namespace zizovu::server
