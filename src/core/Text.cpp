#include "core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zizovu {
namespace {

constexpr std::string_view base64_digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    do {
        const auto end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
    } while (!text.empty());
    return pieces;
}

int text_size(std::string_view text)
{
    const auto starts_character = [](unsigned char byte) { return (byte & 0xc0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(text, starts_character));
}

std::optional<double> toNumber(std::string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return std::nullopt;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<std::int64_t> toInteger(double number)
{
    if (!(std::abs(number) <= 0x1p53))
        return std::nullopt;
    return static_cast<std::int64_t>(std::floor(number));
}

std::optional<std::int64_t> toInteger(std::string_view text)
{
    const auto number = toNumber(text);
    return number ? toInteger(*number) : std::nullopt;
}

std::string base64Encode(std::string_view bytes)
{
    std::string text;
    unsigned bits = 0;
    int held = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (held += 8; held >= 6; held -= 6)
            text += base64_digits[bits >> (held - 6) & 63];
    }
    if (held > 0)
        text += base64_digits[bits << (6 - held) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> base64Decode(std::string_view text)
{
    std::string bytes;
    unsigned bits = 0;
    int held = 0;
    for (const char symbol : text.substr(0, text.find_last_not_of("=\r\n") + 1)) {
        if (symbol == '\r' || symbol == '\n')
            continue;
        const auto digit = base64_digits.find(symbol);
        if (digit == base64_digits.npos)
            return std::nullopt;
        bits = bits << 6 | digit;
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes += static_cast<char>(bits >> held & 255);
        }
    }
    return bytes;
}

} // namespace zizovu
