#pragma once

#include "engine/render/Image.h"

#include <chrono>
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

/// Decodes files on a thread of its own, in the order asked for. What nobody holds any more by its turn is passed over.
/// On its way out it finishes the file in hand; those still queued are decoded by whoever waits for them.
/// It keeps no more decoded ahead of the driver than it may have in hand: at a switch, where memory is highest, more
/// would hold their pixels twice over, decoded and in the driver, and a screen's sheets still arrive well within the
/// loading screen's second.
class Decoder {
public:
    Decoder();
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    std::shared_ptr<Decoding> request(Path file, int mipmaps = used_mipmaps);

    /// Decoded or being decoded, and not yet taken by the driver. One that nothing takes soon stops counting, so that
    /// a sheet which is never drawn cannot hold up the rest.
    static constexpr std::size_t most_ahead = 1;
    static constexpr auto longest_wait = std::chrono::milliseconds(250);

private:
    using Clock = std::chrono::steady_clock;
    struct Waiting {
        std::weak_ptr<Decoding> decoding;
        Clock::time_point since;
    };

    void work(const std::stop_token& stop);
    /// Under the lock.
    bool hasRoomAhead();

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::weak_ptr<Decoding>> queue_;
    std::size_t running_ = 0;
    std::vector<Waiting> waiting_;
    std::vector<std::jthread> threads_;
};

} // namespace zizovu
