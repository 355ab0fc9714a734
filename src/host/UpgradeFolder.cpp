/*
 * Installs a zip by building a full copy beside the live folder and swapping the two. The copy
 * starts from the live files and takes the package's entries on top, so nothing live changes
 * before the swap. `recover` runs at construction and after each installation, failed or not, and
 * clears away the staged and retired folders.
 */
#include "host/UpgradeFolder.h"

#include "host/FileStore.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>

namespace zizovu {
namespace {

namespace fs = std::filesystem;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void require(bool condition, std::string_view subject, std::string_view complaint)
{
    if (!condition)
        throw std::runtime_error(fmt::format("{} {}", subject, complaint));
}

Archive openArchive(std::string_view package)
{
    // The 0 leaves the buffer with the caller: libzip reads from `package` itself, which must
    // outlive the archive.
    auto* source = zip_source_buffer_create(package.data(), package.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    // An opened archive owns its source; after a failed opening it is still ours to free.
    if (!archive)
        zip_source_free(source);
    require(archive != nullptr, "the package", "is not a zip file");
    return archive;
}

bool isFileOrFolder(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    // For entries made on Unix the upper 16 bits hold the file mode, so a symbolic link is refused
    // here. A mode without a kind passes.
    const auto kind = (attributes >> 16) & S_IFMT;
    return system != ZIP_OPSYS_UNIX || kind == 0 || kind == S_IFREG || kind == S_IFDIR;
}

/// Every entry is looked at before any is unpacked.
std::vector<zip_stat_t> checkedEntries(zip_t* archive)
{
    const auto count = static_cast<std::size_t>(zip_get_num_entries(archive, 0));
    require(count > 0, "the package", "is empty");
    require(count <= UpgradeFolder::most_entries, "the package", "has too many entries");
    std::vector<zip_stat_t> entries(count);
    auto room = UpgradeFolder::largest_unpacked;
    for (std::size_t index = 0; index < count; ++index) {
        auto& entry = entries[index];
        require(zip_stat_index(archive, index, 0, &entry) == 0, "the package", "is damaged");
        require(staysInside(entry.name), entry.name, "leads out of the update folder");
        require(isFileOrFolder(archive, index), entry.name, "is not an ordinary file");
        // Comparing with the room left, rather than adding up sizes, cannot overflow: after an
        // entry of 200 MiB the next may have 56 MiB at most.
        require(entry.size <= room, entry.name, "makes the package too large");
        room -= entry.size;
    }
    return entries;
}

std::string readEntry(zip_t* archive, const zip_stat_t& entry)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    std::string bytes(entry.size, '\0');
    // Only a read that meets the end makes libzip compare the checksum.
    char beyond = 0;
    require(file && zip_fread(file.get(), bytes.data(), bytes.size()) == static_cast<zip_int64_t>(entry.size) &&
                zip_fread(file.get(), &beyond, 1) == 0,
            entry.name, "is damaged");
    return bytes;
}

void unpack(std::string_view package, const Path& folder)
{
    const auto archive = openArchive(package);
    for (const auto& entry : checkedEntries(archive.get())) {
        const auto file = folder / entry.name;
        fs::create_directories(file.parent_path());
        // A folder entry such as "art/" has no file name; its parent path is the folder itself,
        // which the line above has just made.
        if (!file.has_filename())
            continue;
        if (const auto error = writeFileWhole(file, readEntry(archive.get(), entry)))
            throw std::system_error(error, entry.name);
    }
}

/// The game reads the live folder while an update installs, so the two folders trade places in one step where the file
/// system allows it.
void swapIn(const Path& staged, const Path& live, const Path& retired)
{
    if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, live.c_str(), RENAME_EXCHANGE) == 0)
        return;
    // A stop between these two renames leaves no live folder, only the retired one, which
    // `recover` moves back.
    fs::rename(live, retired);
    fs::rename(staged, live);
}

} // namespace

UpgradeFolder::UpgradeFolder(Path folder)
    : live_(std::move(folder)), staged_(live_.string() + ".new"), retired_(live_.string() + ".old")
{
    recover();
}

void UpgradeFolder::install(std::string_view package) const
{
    try {
        // `recover` clears `staged_` beforehand, since this copy throws on a file that already
        // exists.
        fs::copy(live_, staged_, fs::copy_options::recursive);
        unpack(package, staged_);
        swapIn(staged_, live_, retired_);
    } catch (...) {
        recover();
        throw;
    }
    recover();
}

void UpgradeFolder::recover() const
{
    std::error_code error;
    // This has to come before the removals: when the live folder is missing, the retired one may
    // be the only copy left.
    if (!fs::exists(live_, error))
        fs::rename(retired_, live_, error);
    fs::remove_all(staged_, error);
    fs::remove_all(retired_, error);
    createFolder(live_);
}

} // namespace zizovu
