#pragma once

#include "core/Files.h"
#include "core/Log.h"

namespace zizovu {

/// The game's private files, by name. Each is written whole or not at all.
class FileStore {
public:
    /// Makes the folder. Throws std::runtime_error, with one line for the player, when it cannot be written.
    FileStore(const Log& log, Path folder);

    /// A write that fails is logged and leaves the earlier text.
    bool saveFileData(std::string_view name, std::string_view text);
    /// Empty when nothing was saved, or when it cannot be read.
    std::string loadFileData(std::string_view name) const;

    /// Moves a file that made no sense out of the next write's way, to "<name>.damaged", "<name>.damaged.2" and so on.
    void keepDamaged(std::string_view name);

    /// The id that this installation logs in with, made at the first call. Whoever knows it owns the account.
    std::string getDeviceID();

private:
    const Log& log_;
    Path folder_;
};

/// An existing folder is no error.
bool createFolder(const Path& folder);

/// Writes the decoded bytes; false when the text is not Base64 or the file cannot be written.
bool savaBase64File(const Path& file, std::string_view base64);

} // namespace zizovu
