#include "core/Json.h"

#include "core/Text.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

namespace zizovu::json {
namespace {

/// Copying and writing a value recurse, so depth from outside could overflow the stack. Counted over the text, since
/// the parser's own callback looks over an array's elements at the end of each one, which would make a long list of
/// objects cost the square of its length.
bool nestsTooDeep(std::string_view text)
{
    constexpr int deepest = 64;
    int depth = 0;
    bool in_string = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (in_string) {
            if (letter == '\\')
                ++at;
            else
                in_string = letter != '"';
        } else if (letter == '"') {
            in_string = true;
        } else if (letter == '[' || letter == '{') {
            if (++depth > deepest)
                return true;
        } else if (letter == ']' || letter == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

Json parse(std::string_view text, std::string* error)
{
    try {
        if (nestsTooDeep(text))
            throw std::runtime_error("nested too deep");
        return Json::parse(text);
    } catch (const std::exception& failure) {
        if (error)
            *error = failure.what();
        return nullptr;
    }
}

std::string dump(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& field(const Json& object, std::string_view key)
{
    static const Json none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

const Json& list(const Json& object, std::string_view key)
{
    static const Json empty = Json::array();
    const auto& value = field(object, key);
    return value.is_array() ? value : empty;
}

std::optional<double> number(const Json& value)
{
    if (value.is_number())
        return value.get<double>();
    return value.is_string() ? toNumber(value.get_ref<const std::string&>()) : std::nullopt;
}

std::optional<std::int64_t> int64(const Json& value)
{
    const auto real = number(value);
    return real ? toInteger(*real) : std::nullopt;
}

std::optional<int> integer(const Json& value)
{
    const auto wide = int64(value);
    if (!wide || !std::in_range<int>(*wide))
        return std::nullopt;
    return static_cast<int>(*wide);
}

std::optional<std::string> text(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number())
        return value.dump();
    return std::nullopt;
}

std::optional<double> number(const Json& object, std::string_view key)
{
    return number(field(object, key));
}

std::optional<std::int64_t> int64(const Json& object, std::string_view key)
{
    return int64(field(object, key));
}

std::optional<int> integer(const Json& object, std::string_view key)
{
    return integer(field(object, key));
}

std::optional<std::string> text(const Json& object, std::string_view key)
{
    return text(field(object, key));
}

Json wholeOrReal(double value)
{
    if (const auto whole = toInteger(value); whole && static_cast<double>(*whole) == value)
        return *whole;
    return value;
}

} // namespace zizovu::json
