/*
 * Keeps files in one home folder and leaves the disk work of saving to a writer thread. Saves are
 * queued in order, and loadFileData() looks in that queue before the disk, so it sees a save at
 * once. saveFile() is the path for replaceable copies, counted in copies_ until their outcome
 * arrives in a poll. The device id is an ordinary saved file, made when none can be read.
 */
#include "host/FileStore.h"

#include "core/Text.h"

#include <unistd.h>

#include <random>
#include <stdexcept>

namespace zizovu {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view device_id_name = "device_id";

std::string makeDeviceId()
{
    std::random_device entropy;
    // Four 32-bit draws, each padded to eight digits, always give 32 characters: 255 becomes
    // 000000ff.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

} // namespace

FileStore::FileStore(const Log& log, Path folder) : log_(log), folder_(std::move(folder)), writer_(log)
{
    // A folder that already exists passes createFolder(), so its permissions are asked for
    // separately.
    if (!createFolder(folder_) || ::access(folder_.c_str(), W_OK | X_OK) != 0)
        throw std::runtime_error("cannot write to the home folder " + folder_.string());
}

void FileStore::saveFileData(std::string_view name, std::string_view text)
{
    writer_.write(folder_ / name, std::string(text));
}

void FileStore::saveFile(const Path& relative, std::string bytes, std::function<void(bool written)> then)
{
    auto file = folder_ / relative;
    // Counted here and counted down in the second function below, which runs inside a poll. The
    // writer's thread never touches the map, so it needs no lock.
    ++copies_[file];
    const auto error = std::make_shared<std::error_code>();
    // The bytes are shared because a std::function must be copyable, and copying it should not
    // copy them.
    writer_.run(
        [file, error, bytes = std::make_shared<const std::string>(std::move(bytes))] {
            // The result can be ignored: without the folder the write itself fails and gives the
            // error to log.
            createFolder(file.parent_path());
            *error = writeFileWhole(file, *bytes);
        },
        [this, file, error, then = std::move(then)] {
            // With two writes of one file queued, the entry stays until the second has finished,
            // whether or not they succeed.
            if (const auto copy = copies_.find(file); copy != copies_.end() && --copy->second == 0)
                copies_.erase(copy);
            if (*error)
                log_.error("cannot write %s: %s", file.string(), error->message());
            if (then)
                then(!*error);
        });
}

bool FileStore::savaBase64File(const Path& relative, std::string_view base64)
{
    auto bytes = base64Decode(base64);
    if (bytes)
        saveFile(relative, std::move(*bytes));
    // Moving the bytes out leaves the optional engaged, so this still tells whether the decoding
    // worked.
    return bytes.has_value();
}

std::string FileStore::loadFileData(std::string_view name) const
{
    const auto file = folder_ / name;
    if (auto queued = writer_.pending(file))
        return std::move(*queued);
    return loadTextFile(file).value_or("");
}

void FileStore::keepDamaged(std::string_view name)
{
    // Only at start, before the files are used: a queued write must not land on the kept name.
    writer_.flush();
    const auto file = folder_ / name;
    std::error_code error;
    // An empty file is no loss, but a folder of that name, empty or not, would fail every write of the file.
    if (!fs::exists(file, error) || (!fs::is_directory(file, error) && fs::is_empty(file, error)))
        return;
    const auto kept = setAsideDamaged(file, error);
    if (error)
        log_.error("cannot keep the damaged %s: %s", file.string(), error.message());
    else
        log_.cclog("%s is damaged and kept as %s", name, kept.string());
}

std::string FileStore::getDeviceID()
{
    auto id = loadFileData(device_id_name);
    if (!id.empty())
        return id;
    // An id file that exists but cannot be read is set aside before a new id is written, so the
    // old one is not overwritten.
    keepDamaged(device_id_name);
    id = makeDeviceId();
    saveFileData(device_id_name, id);
    // Queued behind the write, so the file is there when its permissions are narrowed to the
    // owner.
    writer_.run(
        [file = folder_ / device_id_name] {
            std::error_code ignored;
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ignored);
        },
        {});
    // May be returned before it is on disk; a second call finds it in the queue.
    return id;
}

bool createFolder(const Path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    return !error;
}

} // namespace zizovu
