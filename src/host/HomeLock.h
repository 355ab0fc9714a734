#pragma once

#include "core/Files.h"

namespace zizovu {

/// Keeps a home folder to one game at a time, for as long as this object lives: two games that saved over each other
/// would each lose what the other had bought. The lock goes with the process, however it ends.
class HomeLock {
public:
    /// Throws std::runtime_error, with one line that names the folder, when another game holds it, in this process or
    /// another.
    explicit HomeLock(const Path& home);
    HomeLock(const HomeLock&) = delete;
    HomeLock& operator=(const HomeLock&) = delete;
    ~HomeLock();

private:
    int file_ = -1;
};

} // namespace zizovu
