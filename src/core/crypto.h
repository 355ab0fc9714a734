#pragma once

#include <string>
#include <string_view>

/// The body cipher of the server link. It hides bodies from a casual look and is no protection beyond that.
namespace zizovu::crypto {

enum Mode { mode_normal, mode_base16 };

/// Without a key the text comes back unchanged.
std::string encrypt(std::string_view key, std::string_view text, Mode mode = mode_normal);
/// A text that `check` refuses comes back unchanged.
std::string decrypt(std::string_view key, std::string_view text);
/// Whether there is a key and the text announces itself as enciphered.
bool check(std::string_view key, std::string_view text);

} // namespace zizovu::crypto
