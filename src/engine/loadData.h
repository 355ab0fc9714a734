#pragma once

#include "engine/DataReader.h"
#include "engine/Engine.h"

namespace zizovu {

/// The resource of that name in that folder, as `T::read` makes it, once. Never null: no name, or a file that cannot
/// be had, gives an empty `T`.
template <class T>
std::shared_ptr<const T> loadData(Engine& engine, std::string_view folder, std::string_view name)
{
    const auto file = sourceFile(folder, name);
    const auto read = [&](const Json& json) { return T::read(DataReader(engine, json, file)); };
    auto data = name.empty() ? nullptr : engine.resources().parsed<T>(file, read);
    return data ? data : std::make_shared<const T>();
}

} // namespace zizovu
