#include "core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace zizovu {
namespace {

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

std::error_code writeAndFlush(const Path& file, std::string_view bytes)
{
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return {errno, std::system_category()};
    const int failure = writeAll(descriptor, bytes) && ::fdatasync(descriptor) == 0 ? 0 : errno;
    ::close(descriptor);
    return {failure, std::system_category()};
}

} // namespace

std::optional<std::string> loadTextFile(const Path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::error_code writeFileWhole(const Path& file, std::string_view bytes)
{
    const Path scratch = file.string() + ".tmp";
    auto error = writeAndFlush(scratch, bytes);
    if (!error)
        std::filesystem::rename(scratch, file, error);
    if (error)
        ::unlink(scratch.c_str());
    return error;
}

bool staysInside(std::string_view name)
{
    if (name.empty() || name.find('\0') != name.npos)
        return false;
    const Path path(name);
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

} // namespace zizovu
