/*
 * Writes the entries to an archive in a temporary folder and returns its bytes; the folder goes on
 * return.
 */
#pragma once

#include "tests/support/TempFolder.h"

#include <sys/stat.h>
#include <zip.h>

#include <vector>

namespace zizovu {

struct ZipEntry {
    std::string name;
    std::string bytes;
    unsigned kind = S_IFREG;
};

/// Uncompressed, so that a test can find the bytes it wants to spoil.
inline std::string makeZip(const std::vector<ZipEntry>& entries)
{
    const TempFolder folder;
    const auto file = folder.path() / "package.zip";
    auto* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    // By reference, because libzip does not copy the buffers and reads them only in zip_close.
    for (const auto& [name, bytes, kind] : entries) {
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        // The Unix mode sits in the upper 16 bits: 0100644 for a default entry, while S_IFLNK
        // makes a symbolic link.
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (kind | 0644) << 16);
    }
    zip_close(archive);
    return loadTextFile(file).value();
}

} // namespace zizovu
