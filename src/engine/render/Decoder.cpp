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
    // A screen's largest sheets take most of a loading screen's time each; the rest of the processor is left to it.
    constexpr unsigned most_threads = 3;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2U, most_threads + 1) - 1;
    for (unsigned thread = 0; thread < threads; ++thread)
        threads_.emplace_back([this](const std::stop_token& stop) {
            work(stop);
            // What SDL kept for the thread, such as why a file did not decode.
            SDL_TLSCleanup();
        });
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

void Decoder::work(const std::stop_token& stop)
{
    while (true) {
        std::shared_ptr<Decoding> next;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); }))
                return;
            next = queue_.front().lock();
            queue_.pop_front();
        }
        if (next)
            next->run();
    }
}

} // namespace zizovu
