#pragma once

#include "host/Http.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zizovu {

/// The real client. What is still in flight when it goes is dropped without a callback.
class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    void send(HttpRequest request, Callback on_done) override;
    void poll() override;
    int inFlight() const override { return static_cast<int>(transfers_.size() + ended_.size()); }
    /// Runs those not yet started one after another, so that the server too meets them in the order sent, and waits
    /// for their digests.
    void waitForAll() override;

private:
    class Transfer;

    void advance();
    /// Moves the transfers that have ended, in the order sent, behind those that ended before, and has them digested.
    void collectEnded();

    /// Digests replies, and frees what their callbacks left of them, one job after another in the order given.
    class Worker {
    public:
        Worker();
        Worker(const Worker&) = delete;
        Worker& operator=(const Worker&) = delete;

        void run(std::function<void()> job);
        /// Until every job given so far is done.
        void wait();

    private:
        void work(const std::stop_token& stop);

        std::mutex mutex_;
        std::condition_variable_any wake_;
        std::condition_variable_any idle_;
        std::deque<std::function<void()>> jobs_;
        bool busy_ = false;
        std::jthread thread_;
    };

    std::unique_ptr<void, void (*)(void*)> multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    /// Ended, in the order of their delivery, each digested or on its way.
    std::deque<std::unique_ptr<Transfer>> ended_;
    /// Goes first, before the transfers whose digests it may be running: its thread ends with the job in hand.
    Worker worker_;
};

} // namespace zizovu
