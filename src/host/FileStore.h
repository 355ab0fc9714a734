#pragma once

#include "host/FileWriter.h"

namespace zizovu {

/// The game's private files, by name. Each is written whole or not at all, on the writer's thread and in the order
/// asked, so that what was asked for first is on disk first.
class FileStore {
public:
    /// Makes the folder. Throws std::runtime_error, with one line for the player, when it cannot be written.
    FileStore(const Log& log, Path folder);

    /// Queues the write; one that fails is logged at a later `poll` and leaves the earlier text.
    void saveFileData(std::string_view name, std::string_view text);
    /// What was last saved, even while it is still on its way to the disk. Empty when nothing was saved, or when it
    /// cannot be read.
    std::string loadFileData(std::string_view name) const;

    /// Other work on the disk, in its turn among the writes; `then` runs inside a later `poll`.
    void run(std::function<void()> work, std::function<void()> then) { writer_.run(std::move(work), std::move(then)); }
    /// Delivers what the writer has finished. Called once a step.
    void poll() { writer_.poll(); }
    /// Waits for every write asked for so far. Never within a step.
    void flush() { writer_.flush(); }

    /// Moves a file that made no sense out of the next write's way, to "<name>.damaged", "<name>.damaged.2" and so on.
    void keepDamaged(std::string_view name);

    /// The id that this installation logs in with, made at the first call. Whoever knows it owns the account.
    std::string getDeviceID();

private:
    const Log& log_;
    Path folder_;
    /// Last, so that it finishes its work while the rest still stands.
    FileWriter writer_;
};

/// An existing folder is no error.
bool createFolder(const Path& folder);

/// Writes the decoded bytes; false when the text is not Base64 or the file cannot be written.
bool savaBase64File(const Path& file, std::string_view base64);

} // namespace zizovu
