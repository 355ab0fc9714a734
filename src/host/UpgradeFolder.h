#pragma once

#include "core/Files.h"

namespace zizovu {

/// The folder of installed updates. It always holds a whole number of them.
class UpgradeFolder {
public:
    static constexpr std::size_t largest_package = 64 << 20;
    static constexpr std::size_t largest_unpacked = 256 << 20;
    static constexpr std::size_t most_entries = 10'000;

    /// Makes the folder, and clears up after an installation that was cut short.
    explicit UpgradeFolder(Path folder);

    /// Lays a zip's files over the installed ones. Throws std::runtime_error with the reason, and then nothing changed.
    /// The game may go on reading the folder meanwhile: it sees the old version or the new one whole.
    void install(std::string_view package) const;

private:
    void recover() const;

    Path live_;
    Path staged_;
    Path retired_;
};

} // namespace zizovu
