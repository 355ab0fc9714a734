/*
 * Walks a JSON value as a tree of readers, each holding a pointer to its value and a place that
 * grows by a step per level, so that a logged fault names the path to it. The typed `to` overloads
 * check through `expect`, which reports when its condition fails, before they store anything new.
 * `field` notes each key that it finds and `finish` reports the others, so `finish` belongs after
 * the last read on the same reader.
 */
#include "engine/DataReader.h"

#include "engine/Engine.h"

#include <nlohmann/json.hpp>

namespace zizovu {
namespace {

/// Keeps every count, size and time made from a file's numbers within an int.
constexpr double largest_number = 1e6;

// The bound is inclusive: 1000000 and -1000000 pass, while 1000001 is reported as if it were no
// number.
bool isNumber(const Json& value)
{
    return value.is_number() && std::abs(value.get<double>()) <= largest_number;
}

template <class T>
bool takeIf(bool fits, const Json& value, T& into)
{
    if (fits)
        value.get_to(into);
    return fits;
}

} // namespace

DataReader::DataReader(Engine& engine, const Json& value, const std::string& file)
    : engine_(&engine), value_(&value), place_(file + ": ")
{
}

void DataReader::report(std::string_view fault) const
{
    // A file's name already ends in ": ", but a place that ends in a step does not, so the
    // separator is added: "a.json: /size: expected a number".
    engine_->log().error("%s%s%s", place_, place_.ends_with(' ') ? "" : ": ", fault);
}

bool DataReader::to(bool& into) const
{
    return takeIf(expect(value_->is_boolean(), "true or false"), *value_, into);
}

bool DataReader::to(int& into) const
{
    // A number written as 2.0 is stored as floating point, so it is refused here although it is
    // whole.
    return takeIf(expect(isNumber(*value_) && value_->is_number_integer(), "a whole number"), *value_, into);
}

bool DataReader::to(float& into) const
{
    return takeIf(expect(isNumber(*value_), "a number"), *value_, into);
}

bool DataReader::to(std::string& into) const
{
    return takeIf(expect(value_->is_string(), "a text"), *value_, into);
}

bool DataReader::to(Vec2& into) const
{
    const auto& pair = *value_;
    if (!expect(pair.is_array() && pair.size() == 2 && isNumber(pair[0]) && isNumber(pair[1]), "a pair of numbers"))
        return false;
    into = {pair[0].get<double>(), pair[1].get<double>()};
    return true;
}

bool DataReader::to(Size& into) const
{
    Vec2 pair;
    // A failed `to(pair)` has reported already and skips the second test, so one bad value is
    // logged once.
    if (!to(pair) || !expect(pair.x >= 0 && pair.y >= 0, "a size of no less than 0"))
        return false;
    into = {pair.x, pair.y};
    return true;
}

bool DataReader::to(Color& into) const
{
    // Text that is no colour and a value that is no text both end as an empty optional, so one
    // report covers the two and `into` is given its own value back.
    const auto color = value_->is_string() ? parseColor(value_->get<std::string>()) : std::nullopt;
    into = color.value_or(into);
    return expect(color.has_value(), "a colour as \"#rrggbb\"");
}

bool DataReader::to(Picture& into) const
{
    std::string name;
    if (!to(name))
        return false;
    into = name.empty() ? Picture{} : engine_->resources().picture(name);
    return true;
}

std::vector<DataReader> DataReader::items() const
{
    if (!value_->is_array())
        return {inner(*value_, "")};
    std::vector<DataReader> items;
    for (const auto& item : *value_) {
        const auto name = json::text(item, "name");
        // An item without a name goes by its index from 0, which is the number of items taken so
        // far.
        items.push_back(inner(item, "/" + name.value_or(std::to_string(items.size()))));
    }
    return items;
}

std::vector<std::pair<std::string, DataReader>> DataReader::entries() const
{
    std::vector<std::pair<std::string, DataReader>> entries;
    if (expect(value_->is_object(), "an object"))
        for (const auto& [key, value] : value_->items())
            entries.emplace_back(key, inner(value, "/" + key));
    return entries;
}

std::optional<DataReader> DataReader::field(std::string_view key)
{
    // On a value that is no object `find` gives the end, so every field counts as absent and the
    // wrong kind is left for `finish` to report.
    const auto found = value_->find(key);
    if (found == value_->end())
        return std::nullopt;
    asked_.push_back(key);
    return inner(*found, "/" + std::string(key));
}

std::vector<DataReader> DataReader::list(std::string_view key)
{
    const auto found = field(key);
    return found ? found->items() : std::vector<DataReader>{};
}

bool DataReader::readOneOrTwo(std::string_view key, Vec2& into)
{
    const auto found = field(key);
    if (!found)
        return false;
    if (found->value().is_array())
        return found->to(into);
    // A lone 1.5 gives {1.5, 1.5}. A bad value fails at x, so it is reported once and neither half
    // changes.
    return found->to(into.x) && found->to(into.y);
}

void DataReader::finish() const
{
    if (!expect(value_->is_object(), "an object"))
        return;
    for (const auto& [key, value] : value_->items())
        if (std::ranges::find(asked_, key) == asked_.end())
            report("unknown key \"" + key + '"');
}

DataReader DataReader::inner(const Json& value, std::string_view step) const
{
    DataReader reader(*engine_, value, "");
    reader.place_ = place_ + std::string(step);
    return reader;
}

bool DataReader::expect(bool holds, std::string_view what) const
{
    if (!holds)
        report("expected " + std::string(what));
    return holds;
}

} // namespace zizovu
