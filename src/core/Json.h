#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zizovu {

using Json = nlohmann::json;

/// Readers for JSON from outside. None of them throws: what is absent or of the wrong type reads as nothing.
namespace json {

/// Null when the text is not JSON or is nested absurdly deep; `error`, when given, then says why and where.
Json parse(std::string_view text, std::string* error = nullptr);
/// Bytes that are not UTF-8 are replaced.
std::string dump(const Json& value);

/// Null when there is no such field.
const Json& field(const Json& object, std::string_view key);
/// An empty array when the field is not one.
const Json& list(const Json& object, std::string_view key);

/// A text that spells a number counts as that number, and a number as its text.
std::optional<double> number(const Json& value);
std::optional<std::int64_t> int64(const Json& value);
std::optional<int> integer(const Json& value);
std::optional<std::string> text(const Json& value);

std::optional<double> number(const Json& object, std::string_view key);
std::optional<std::int64_t> int64(const Json& object, std::string_view key);
std::optional<int> integer(const Json& object, std::string_view key);
std::optional<std::string> text(const Json& object, std::string_view key);

/// A number to write: a whole one without a fraction, as earlier versions and other readers have it.
Json wholeOrReal(double value);

} // namespace json
} // namespace zizovu
