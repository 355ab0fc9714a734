#pragma once

#include "engine/render/Image.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace zizovu {

/// One file's pixels and mipmaps, on their way from a decoder thread. Whoever needs them first waits for them.
class Decoding {
public:
    /// With `mipmaps` smaller copies.
    Decoding(Path file, int mipmaps) : file_(std::move(file)), mipmaps_(mipmaps) {}
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;

    const Path& file() const { return file_; }
    /// Empty when the file cannot be decoded. Decodes on the calling thread when no decoder has begun.
    const std::optional<Mipmapped>& wait();
    bool ready() const;

private:
    friend class Decoder;
    enum class State { queued, running, done };

    /// Decodes unless another thread has begun.
    void run();

    const Path file_;
    const int mipmaps_;
    mutable std::mutex mutex_;
    std::condition_variable done_;
    State state_ = State::queued;
    std::optional<Mipmapped> result_;
};

/// Decodes files on a few threads of its own, in the order asked for. What nobody holds any more by its turn is passed
/// over. On its way out it finishes the file in hand; those still queued are decoded by whoever waits for them.
class Decoder {
public:
    Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    std::shared_ptr<Decoding> request(Path file, int mipmaps = used_mipmaps);

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::weak_ptr<Decoding>> queue_;
    std::vector<std::jthread> threads_;
};

} // namespace zizovu
