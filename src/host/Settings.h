#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zizovu {

class FileStore;

/// Small texts by key, on disk as soon as they are set. A key can never be emptied or removed.
class Settings {
public:
    explicit Settings(FileStore& files);

    /// Refuses an empty value.
    bool conf_set(std::string_view key, std::string_view value);
    bool conf_set(std::string_view key, std::int64_t value) { return conf_set(key, std::to_string(value)); }

    std::optional<std::string> conf_get(std::string_view key) const;
    /// None as well when the text is not a number.
    std::optional<std::int64_t> number(std::string_view key) const;
    /// Whether a number above 0 is stored.
    bool isOn(std::string_view key) const { return number(key).value_or(0) > 0; }

private:
    FileStore& files_;
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace zizovu
