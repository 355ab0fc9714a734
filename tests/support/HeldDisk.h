#pragma once

#include "host/FileStore.h"

#include <future>

namespace zizovu {

/// A disk that does not answer until it is released: it holds up the file store's writer, so that a test sees what
/// the game does while its writes wait. It must go before the store does.
class HeldDisk {
public:
    explicit HeldDisk(FileStore& files)
    {
        files.run([opened = opened_.get_future().share()] { opened.wait(); }, {});
    }
    HeldDisk(const HeldDisk&) = delete;
    HeldDisk& operator=(const HeldDisk&) = delete;
    ~HeldDisk() { release(); }

    void release()
    {
        if (!std::exchange(released_, true))
            opened_.set_value();
    }

private:
    std::promise<void> opened_;
    bool released_ = false;
};

} // namespace zizovu
