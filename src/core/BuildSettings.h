#pragma once

#include <string_view>

/// What the game and its server must agree on, and where a build looks for its server and its phone side.
namespace zizovu::build_settings {

constexpr int server_port = 4080;
constexpr std::string_view server_address = "http://127.0.0.1:4080/";
constexpr std::string_view test_server_address = "http://127.0.0.2:4080/";
/// On a phone, this file's presence points the game at the test server.
constexpr std::string_view test_server_marker = "/sdcard/mobi_quib/test_server.txt";
constexpr std::string_view script_path = "/api";

constexpr std::string_view main_activity_class = "mobi/quib/zizovu/MainActivity";
constexpr std::string_view push_class = "mobi/quib/zizovu/Push";
constexpr std::string_view analytics_class = "mobi/quib/zizovu/Analytics";

constexpr int cipher_addend = 87;
constexpr std::string_view cipher_alphabet = "q7Zk2WmR9xTc4HvB";

} // namespace zizovu::build_settings
