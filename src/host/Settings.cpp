/*
 * Reads a JSON object of texts once, at construction, then answers lookups from memory and saves
 * the whole map on each accepted change.
 */
#include "host/Settings.h"

#include "core/Json.h"
#include "core/Text.h"
#include "host/FileStore.h"

#include <nlohmann/json.hpp>

namespace zizovu {
namespace {

constexpr std::string_view file_name = "settings.json";

} // namespace

Settings::Settings(FileStore& files) : files_(files)
{
    const auto stored = json::parse(files_.loadFileData(file_name));
    // Anything but an object leaves the map empty, so the next accepted value starts the file
    // anew.
    if (!stored.is_object()) {
        files_.keepDamaged(file_name);
        return;
    }
    // Values without a text, or with an empty one, are dropped, so a stored key never yields an
    // empty text.
    for (const auto& [key, value] : stored.items())
        if (const auto text = json::text(value); text && !text->empty())
            values_[key] = *text;
}

bool Settings::conf_set(std::string_view key, std::string_view value)
{
    if (value.empty())
        return false;
    values_[std::string(key)] = value;
    files_.saveFileData(file_name, json::dump(values_));
    return true;
}

std::optional<std::string> Settings::conf_get(std::string_view key) const
{
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::int64_t> Settings::number(std::string_view key) const
{
    const auto text = conf_get(key);
    return text ? toInteger(*text) : std::nullopt;
}

} // namespace zizovu
