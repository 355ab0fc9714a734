/*
 * Turns a request's loose JSON fields into checked C++ values. A reader that finds its field unfit
 * throws a Refusal through require, so operations can use what they get without testing its type
 * or range again.
 */
#include "server/Request.h"

#include <nlohmann/json.hpp>

namespace zizovu::server {
namespace {

constexpr std::size_t longest_text = 256;

void require(bool condition)
{
    if (!condition)
        throw Refusal::malformed();
}

} // namespace

bool Request::has(std::string_view key) const
{
    return !field(key).is_null();
}

std::int64_t Request::number(std::string_view key, std::int64_t least, std::int64_t most) const
{
    const auto value = json::int64(fields_, key);
    require(value && *value >= least && *value <= most);
    return *value;
}

int Request::count(std::string_view key) const
{
    // The bounds keep the value between 0 and the largest int, so the cast loses nothing.
    return static_cast<int>(number(key, 0, std::numeric_limits<int>::max()));
}

std::string Request::text(std::string_view key) const
{
    auto value = optionalText(key);
    // An absent, null or empty field comes back as "" alike, so this one test refuses all three.
    require(!value.empty());
    return value;
}

std::string Request::optionalText(std::string_view key) const
{
    if (!has(key))
        return "";
    const auto value = json::text(fields_, key);
    // The limit counts bytes, not characters: at three bytes each in UTF-8, 85 Chinese characters
    // fit.
    require(value && value->size() <= longest_text && value->find('\0') == std::string::npos);
    return *value;
}

const std::string& Request::longText(std::string_view key) const
{
    require(field(key).is_string());
    // The reference points into the request's own JSON and must not outlive it.
    return field(key).get_ref<const std::string&>();
}

bool Request::flag(std::string_view key) const
{
    require(!has(key) || field(key).is_boolean());
    return field(key) == true;
}

} // namespace zizovu::server
