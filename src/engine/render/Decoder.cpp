#include "engine/render/Decoder.h"

#include <SDL_image.h>
#include <SDL_thread.h>

namespace zizovu {

const std::optional<Mipmapped>& Decoding::wait()
{
    run();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return state_ == State::done; });
    return result_;
}

bool Decoding::ready() const
{
    const std::scoped_lock lock(mutex_);
    return state_ == State::done;
}

void Decoding::run()
{
    {
        const std::scoped_lock lock(mutex_);
        if (state_ != State::queued)
            return;
        state_ = State::running;
    }
    auto image = decodeImage(file_);
    auto result = image ? std::optional(withMipmaps(std::move(*image), mipmaps_)) : std::nullopt;
    {
        const std::scoped_lock lock(mutex_);
        result_ = std::move(result);
        state_ = State::done;
    }
    done_.notify_all();
}

Decoder::Decoder()
{
    // The loaders set themselves up on first use, which is not safe on two threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    for (std::size_t thread = 0; thread < most_ahead; ++thread)
        threads_.emplace_back([this](const std::stop_token& stop) {
            work(stop);
            // What SDL kept for the thread, such as why a file did not decode.
            SDL_TLSCleanup();
        });
}

Decoder::~Decoder()
{
    // All at once: a thread that is joined while the others run on would leave them to empty the queue.
    for (auto& thread : threads_)
        thread.request_stop();
}

std::shared_ptr<Decoding> Decoder::request(Path file, int mipmaps)
{
    auto decoding = std::make_shared<Decoding>(std::move(file), mipmaps);
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(decoding);
    }
    wake_.notify_one();
    return decoding;
}

bool Decoder::hasRoomAhead()
{
    const auto now = Clock::now();
    std::erase_if(waiting_, [now](const Waiting& waiting) {
        return waiting.decoding.expired() || now - waiting.since > longest_wait;
    });
    return running_ + waiting_.size() < most_ahead;
}

void Decoder::work(const std::stop_token& stop)
{
    // A decoding that the driver has taken is freed, which tells nobody, so room ahead is looked for now and then.
    constexpr auto look_again = std::chrono::milliseconds(4);
    while (true) {
        std::shared_ptr<Decoding> next;
        {
            std::unique_lock lock(mutex_);
            // Once stopped, what is still queued stays for whoever waits for it.
            if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); }) || stop.stop_requested())
                return;
            if (!hasRoomAhead()) {
                wake_.wait_for(lock, stop, look_again, [] { return false; });
                continue;
            }
            next = queue_.front().lock();
            queue_.pop_front();
            running_ += next ? 1 : 0;
        }
        if (!next)
            continue;
        next->run();
        const std::scoped_lock lock(mutex_);
        --running_;
        waiting_.push_back({next, Clock::now()});
    }
}

} // namespace zizovu
