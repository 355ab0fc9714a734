#pragma once

#include "engine/DataReader.h"
#include "engine/Engine.h"

namespace zizovu {

/// The resource of that name in that folder, as `T::read` makes it, once. Never null: no name, or a file that cannot
/// be had, gives an empty `T`. Where `T` can tell how one is `unlike` another, a file from an update that is unlike
/// the shipped one gives way to it.
template <class T>
std::shared_ptr<const T> loadData(Engine& engine, std::string_view folder, std::string_view name)
{
    const auto file = sourceFile(folder, name);
    const auto read = [&](const Json& json) { return T::read(DataReader(engine, json, file)); };
    if (name.empty())
        return std::make_shared<const T>();
    std::shared_ptr<const T> data;
    if constexpr (requires(const T& some) { some.unlike(some); })
        data = engine.resources().parsed<T>(file, read,
                                            [](const T& update, const T& shipped) { return update.unlike(shipped); });
    else
        data = engine.resources().parsed<T>(file, read);
    return data ? data : std::make_shared<const T>();
}

} // namespace zizovu
