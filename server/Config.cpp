/*
 * Turns config.json into a Config, section by section, and falls back to the defaults when the
 * file is absent or anything in it is wrong. load() hands the text to readConfig(), which passes
 * each section to its own reader. The readers report a fault by throwing through require(), and
 * load() is the one place that catches. Files that the update and recommend sections need are
 * checked or read during loading too.
 */
#include "server/Config.h"

#include "core/Log.h"
#include "core/Text.h"

#include <stdexcept>

namespace zizovu::server {
namespace {

void require(bool condition, std::string_view place, std::string_view expected)
{
    if (!condition)
        throw std::runtime_error(fmt::format("{} must be {}", place, expected));
}

/// Leaves `value` as it is when the key is absent.
template <class Value>
void read(const Json& section, std::string_view key, Value& value)
{
    // A null written out counts as absent too, so "version": null keeps the default.
    const auto& given = json::field(section, key);
    if (given.is_null())
        return;
    if constexpr (std::is_same_v<Value, bool>)
        require(given.is_boolean(), key, "true or false");
    else if constexpr (std::is_same_v<Value, int>)
        require(given.is_number_integer() && json::integer(given) >= 0, key, "a whole number, 0 or more");
    else
        require(given.is_string(), key, "a text");
    given.get_to(value);
}

Json readGiftSets(const Json& section)
{
    require(section.is_array(), "gift_sets", "a list");
    for (const auto& gift : section)
        require(json::integer(gift, "id").has_value(), "each of gift_sets", "an object with an id");
    return section;
}

ContestSettings readContest(const Json& section)
{
    require(section.is_object(), "contest", "an object");
    ContestSettings contest;
    read(section, "enable", contest.enable);
    // Without a show of its own the contest is shown exactly when it is enabled: {"enable": false}
    // gives show = false, though the struct's default is true. This line must stay between the two
    // reads.
    contest.show = contest.enable;
    read(section, "show", contest.show);
    read(section, "awart_rate_one", contest.awart_rate_one);
    read(section, "awart_rete_all", contest.awart_rete_all);
    read(section, "awart_max_count", contest.awart_max_count);
    read(section, "least_money", contest.least_money);
    read(section, "most_money", contest.most_money);
    // Checked after both reads, so that defaults take part: a least_money of 20 alone is refused
    // against the default most_money of 10.
    require(contest.least_money <= contest.most_money, "least_money", "at most most_money");
    return contest;
}

Update readUpdate(const Json& section, const Path& folder)
{
    Update update;
    read(section, "version", update.version);
    read(section, "forced", update.forced);
    read(section, "ch_id", update.ch_id);
    read(section, "base_version", update.base_version);
    // read() leaves an absent version empty, so this catches both a missing and an empty one.
    require(!update.version.empty(), "update", "an object with a version");
    require(std::filesystem::is_regular_file(folder / Update::package_name), Update::package_name,
            "in the data folder");
    return update;
}

Json readRecommend(const Json& section, const Path& folder)
{
    const auto& content = json::field(section, "content");
    require(!content.is_null(), "recommend", "an object with a content");
    auto resources = Json::array();
    for (const auto& file : json::list(section, "files")) {
        const auto name = json::text(file).value_or("");
        // A name with a slash is refused before any file is opened, so nothing is loaded from
        // folders below recommend/.
        const bool plain = staysInside(name) && name.find('/') == name.npos;
        const auto bytes = plain ? loadTextFile(folder / "recommend" / name) : std::nullopt;
        require(bytes.has_value(), json::dump(file), "the name of a file in recommend/");
        resources.push_back({{"file", name}, {"fileData", base64Encode(*bytes)}});
    }
    // A content that is a text is passed on unquoted; any other JSON, such as an object, is passed
    // on as its dumped text.
    return {{"codeStr", json::text(content).value_or(json::dump(content))}, {"resList", resources}};
}

Config readConfig(std::string_view text, const Path& folder)
{
    std::string error;
    const auto root = json::parse(text, &error);
    if (!error.empty())
        throw std::runtime_error(error);
    require(root.is_object(), "the whole", "an object");

    // Returned only once every section has been read; a throw in a later one discards what earlier
    // ones gave.
    Config config;
    for (const auto& [name, section] : root.items()) {
        if (name == "gift_sets")
            config.gift_sets = readGiftSets(section);
        else if (name == "contest")
            config.contest = readContest(section);
        else if (name == "update")
            config.update = readUpdate(section, folder);
        else if (name == "recommend")
            config.recommend = readRecommend(section, folder);
        else
            throw std::runtime_error("unknown section " + name);
    }
    return config;
}

} // namespace

Config Config::load(const Path& folder, const Log& log)
{
    const auto file = folder / "config.json";
    try {
        if (!std::filesystem::exists(file))
            return {};
        const auto text = loadTextFile(file);
        require(text.has_value(), "the file", "readable");
        return readConfig(*text, folder);
    } catch (const std::exception& fault) {
        log.error("%s: %s; the server runs on its defaults", file.string(), fault.what());
        return {};
    }
}

} // namespace zizovu::server
