#pragma once

#include "core/Json.h"
#include "engine/Color.h"
#include "engine/Picture.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace zizovu {

class Engine;

/// Reads one value of a hand-written resource file. Whatever is wrong with it is logged with its file and place, and
/// then treated as absent. The value must outlive the reader.
class DataReader {
public:
    template <class T>
    using Names = std::initializer_list<std::pair<std::string_view, T>>;

    DataReader(Engine& engine, const Json& value, const std::string& file);

    Engine& engine() const { return *engine_; }
    const Json& value() const { return *value_; }
    const std::string& place() const { return place_; }
    void report(std::string_view fault) const;

    // The value as one type. Each leaves `into` as it is, and answers false, after reporting another.
    bool to(bool& into) const;
    bool to(int& into) const;
    bool to(float& into) const;
    bool to(std::string& into) const;
    bool to(Vec2& into) const;
    bool to(Size& into) const;
    bool to(Color& into) const;
    /// An empty name is an empty picture.
    bool to(Picture& into) const;

    template <class T>
    bool to(std::optional<T>& into) const
    {
        T value{};
        if (!to(value))
            return false;
        into = std::move(value);
        return true;
    }

    template <class T>
    bool to(std::vector<T>& into) const
    {
        into.clear();
        for (const auto& item : items())
            if (T value{}; item.to(value))
                into.push_back(std::move(value));
        return true;
    }

    /// One of a few names, as the value that it stands for.
    template <class T, class Into>
    bool toNamed(Into& into, Names<T> names) const
    {
        std::string name;
        if (!to(name))
            return false;
        for (const auto& [known, meaning] : names) {
            if (name == known) {
                into = meaning;
                return true;
            }
        }
        report("unknown value \"" + name + '"');
        return false;
    }

    /// The items of a list. A lone value counts as a list of one.
    std::vector<DataReader> items() const;
    std::vector<std::pair<std::string, DataReader>> entries() const;

    // The fields of an object. An absent field is no fault.

    /// The key must outlive the reader.
    std::optional<DataReader> field(std::string_view key);
    std::vector<DataReader> list(std::string_view key);

    template <class T>
    bool read(std::string_view key, T& into)
    {
        const auto found = field(key);
        return found && found->to(into);
    }

    template <class T, class Into>
    bool readNamed(std::string_view key, Into& into, Names<T> names)
    {
        const auto found = field(key);
        return found && found->toNamed<T>(into, names);
    }

    /// A number, which stands for both, or a pair.
    bool readOneOrTwo(std::string_view key, Vec2& into);

    /// Reports the keys that were not asked for.
    void finish() const;

private:
    DataReader inner(const Json& value, std::string_view step) const;
    bool expect(bool holds, std::string_view what) const;

    Engine* engine_;
    const Json* value_;
    std::string place_;
    std::vector<std::string_view> asked_;
};

} // namespace zizovu
