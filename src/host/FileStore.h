#pragma once

#include "host/FileWriter.h"

#include <map>

namespace zizovu {

/// The game's private files, by name. Each is written whole or not at all, on the writer's thread and in the order
/// asked, so that what was asked for first is on disk first.
class FileStore {
public:
    /// Makes the folder. Throws std::runtime_error, with one line for the player, when it cannot be written.
    FileStore(const Log& log, Path folder);

    /// Queues the write. One that fails is logged at a later `poll`, and tried again until it lands.
    void saveFileData(std::string_view name, std::string_view text);
    /// What was last saved, even while it is still on its way to the disk. Empty when nothing was saved, or when it
    /// cannot be read.
    std::string loadFileData(std::string_view name) const;

    /// Queues a whole-file write of a file elsewhere in the home folder, such as "temp/1_5.icon", and makes its folder
    /// first. Such a file is a copy of what the server keeps, so a write of it is tried once: one that fails is logged
    /// and holds back no write behind it. `then` learns whether it landed, inside a later `poll`.
    void saveFile(const Path& relative, std::string bytes, std::function<void(bool written)> then = {});
    /// Decodes at once and queues the bytes as `saveFile` does; false, and nothing queued, when the text is not
    /// Base64.
    bool savaBase64File(const Path& relative, std::string_view base64);
    /// Whether a `saveFile` of that file is still on its way to the disk.
    bool isPending(const Path& relative) const { return copies_.contains(folder_ / relative); }

    /// Other work on the disk, in its turn among the writes; `then` runs inside a later `poll`.
    void run(std::function<void()> work, std::function<void()> then) { writer_.run(std::move(work), std::move(then)); }
    /// Delivers what the writer has finished. Called once a step.
    void poll() { writer_.poll(); }
    /// Runs `then` inside a later `poll`, once every write asked for so far is on disk.
    void afterWrites(std::function<void()> then) { writer_.run({}, std::move(then)); }
    /// Waits for every write asked for so far; false when one fails. Never within a step.
    bool flush() { return writer_.flush(); }
    /// Why writes do not land; none while they do.
    std::optional<std::error_code> failing() const { return writer_.failing(); }

    /// Moves a file that made no sense, or a folder that stands in its place, out of the next write's way, to
    /// "<name>.damaged", "<name>.damaged.2" and so on.
    void keepDamaged(std::string_view name);

    /// The id that this installation logs in with, made at the first call. Whoever knows it owns the account.
    std::string getDeviceID();

private:
    const Log& log_;
    Path folder_;
    /// How many writes of each file that `saveFile` queued are still to land.
    std::map<Path, int> copies_;
    /// Last, so that it finishes its work while the rest still stands.
    FileWriter writer_;
};

/// An existing folder is no error.
bool createFolder(const Path& folder);

} // namespace zizovu
