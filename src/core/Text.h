#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zizovu {

/// The pieces between separators. Empty pieces stay, but a separator at the very end adds none.
std::vector<std::string> split(std::string_view text, char separator);

/// The number of characters in a UTF-8 text.
int text_size(std::string_view text);

/// The number that the whole text spells, blanks around it aside.
std::optional<double> toNumber(std::string_view text);
/// The same, rounded down; none when it is too large to be exact.
std::optional<std::int64_t> toInteger(std::string_view text);
std::optional<std::int64_t> toInteger(double number);

std::string base64Encode(std::string_view bytes);
/// None when the text is not Base64. Line breaks are passed over.
std::optional<std::string> base64Decode(std::string_view text);

} // namespace zizovu
