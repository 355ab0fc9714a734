#pragma once

#include "core/Files.h"

#include <cstdlib>
#include <stdexcept>

namespace zizovu {

/// A fresh, empty folder that goes with this object.
class TempFolder {
public:
    TempFolder()
    {
        auto name = (std::filesystem::temp_directory_path() / "zizovu-XXXXXX").string();
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot make " + name);
        path_ = name;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const Path& path() const { return path_; }

    /// Makes the file and the folders above it.
    void write(const Path& name, std::string_view bytes) const
    {
        std::filesystem::create_directories((path_ / name).parent_path());
        if (const auto error = writeFileWhole(path_ / name, bytes))
            throw std::system_error(error);
    }

private:
    Path path_;
};

} // namespace zizovu
