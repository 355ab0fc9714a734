#include "core/crypto.h"

#include "core/BuildSettings.h"

#include <algorithm>

namespace zizovu::crypto {
namespace {

constexpr std::string_view marker = "/.-=&@";
constexpr auto alphabet = build_settings::cipher_alphabet;
constexpr std::size_t modulus = 255;

std::size_t shiftAt(std::string_view key, std::size_t index)
{
    const auto key_byte = static_cast<unsigned char>(key[index % key.size()]) + key.size();
    return (index + 1 + key_byte + build_settings::cipher_addend) % modulus;
}

std::string encode(std::string_view bytes)
{
    std::string symbols;
    for (const unsigned char byte : bytes)
        symbols += {alphabet[byte / 16], alphabet[byte % 16]};
    return symbols;
}

char decode_byte(char first, char second)
{
    const auto high = alphabet.find(first);
    const auto low = alphabet.find(second);
    return static_cast<char>(high == alphabet.npos || low == alphabet.npos ? 0 : 16 * high + low);
}

std::string decode(std::string_view symbols)
{
    std::string bytes;
    for (std::size_t index = 0; index + 1 < symbols.size(); index += 2)
        bytes += decode_byte(symbols[index], symbols[index + 1]);
    return bytes;
}

} // namespace

std::string encrypt(std::string_view key, std::string_view text, Mode mode)
{
    std::string body(text);
    if (key.empty())
        return body;
    for (std::size_t index = 0; index < body.size(); ++index)
        body[index] = static_cast<char>((static_cast<unsigned char>(body[index]) + shiftAt(key, index)) % modulus);
    std::ranges::reverse(body);
    return std::string(marker) + (mode == mode_base16 ? '1' + encode(body) : '0' + body);
}

std::string decrypt(std::string_view key, std::string_view text)
{
    if (!check(key, text))
        return std::string(text);
    text.remove_prefix(marker.size());
    if (text.empty())
        return {};
    auto body = text.front() == '1' ? decode(text.substr(1)) : std::string(text.substr(1));
    std::ranges::reverse(body);
    for (std::size_t index = 0; index < body.size(); ++index)
        body[index] =
            static_cast<char>((static_cast<unsigned char>(body[index]) + modulus - shiftAt(key, index)) % modulus);
    return body;
}

bool check(std::string_view key, std::string_view text)
{
    return !key.empty() && text.starts_with(marker);
}

} // namespace zizovu::crypto
