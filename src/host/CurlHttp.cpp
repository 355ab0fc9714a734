/*
 * Runs HTTP requests over one curl multi handle, driven by poll() on the caller's thread. send()
 * only queues a transfer; a poll starts it, advances it and, once it has ended, moves it to
 * ended_. There the worker thread runs its digest, if it has one, and a poll then delivers from
 * the front of the queue. Transfers keep their address throughout, because curl and the worker
 * hold pointers to them.
 */
#include "host/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <utility>

namespace zizovu {
namespace {

constexpr long most_redirects = 5;
constexpr int longest_sleep_ms = 100;

bool isWebAddress(const std::string& url)
{
    const auto begins = [&url](std::string_view scheme) {
        // Ignores case, so an upper-case scheme passes too.
        return curl_strnequal(url.c_str(), scheme.data(), scheme.size()) != 0;
    };
    // curl reads a C string, which would end at a null byte inside the address.
    return (begins("http://") || begins("https://")) && url.find('\0') == url.npos;
}

// Compares the host as curl parses it, so a port or path does not matter. An address that does not
// parse counts as not loopback.
bool isLoopback(const std::string& url)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* found = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK)
        return false;
    const std::string host = found;
    curl_free(found);
    return host == "localhost" || host == "[::1]" || host.starts_with("127.");
}

} // namespace

class CurlHttp::Transfer {
public:
    // An address that is refused makes a transfer that has already ended: it never gets a curl
    // handle, but is still collected and delivered. The check reads the member, as the parameter
    // has been moved from.
    Transfer(CURLM* multi, HttpRequest request, Callback on_done)
        : multi_(multi), request_(std::move(request)), on_done_(std::move(on_done)), ended_(!isWebAddress(request_.url))
    {
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer()
    {
        // The handle leaves the multi handle before its cleanup, and the headers go last because
        // the handle refers to them.
        if (easy_) {
            curl_multi_remove_handle(multi_, easy_);
            curl_easy_cleanup(easy_);
        }
        curl_slist_free_all(headers_);
    }

    bool ended() const { return ended_; }
    // Pairs with the release in digest(): once this is true, the worker's changes to the reply are
    // visible here.
    bool digested() const { return digested_.load(std::memory_order_acquire); }
    bool needsDigest() const { return static_cast<bool>(request_.digest); }

    void start()
    {
        // Each poll calls this for every waiting transfer, so one that has started or ended is
        // passed over.
        if (easy_ || ended_)
            return;
        easy_ = curl_easy_init();
        configure();
        ended_ = curl_multi_add_handle(multi_, easy_) != CURLM_OK;
    }

    void end(CURLcode outcome)
    {
        ended_ = true;
        long status = 0;
        // An HTTP error such as 404 is still CURLE_OK and keeps its status and body. A failed
        // transfer loses its partial body.
        if (outcome == CURLE_OK && curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK)
            response_.status = static_cast<int>(status);
        else
            response_.body.clear();
    }

    void reportProgress()
    {
        if (!request_.on_progress || !easy_)
            return;
        curl_off_t received = 0;
        curl_off_t length = 0;
        curl_easy_getinfo(easy_, CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // curl gives -1 when the server has not told the length, and then there is no percentage
        // to report.
        if (length <= 0)
            return;
        // 50 of 200 bytes make 25. Only a changed value is reported, and since percent_ starts at
        // 0, a first 0 is not.
        const auto percent = static_cast<int>(std::min<curl_off_t>(received * 100 / length, 100));
        if (std::exchange(percent_, percent) != percent)
            request_.on_progress(percent);
    }

    /// On the worker, once the transfer has ended; or, without a digest, anywhere.
    void digest()
    {
        if (request_.digest)
            request_.digest(response_);
        // Must stay the last step: from here on the polling thread may deliver and destroy this
        // transfer.
        digested_.store(true, std::memory_order_release);
    }

    /// Only once, when digested. Answers what the callback left of the reply.
    HttpResponse deliver()
    {
        if (on_done_)
            on_done_(std::move(response_));
        return std::move(response_);
    }

private:
    template <class Value>
    void set(CURLoption option, Value value)
    {
        // curl_easy_setopt is variadic and converts nothing, so callers must pass the exact type
        // an option expects, such as 1L for a long.
        curl_easy_setopt(easy_, option, value);
    }

    void configure()
    {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_NOSIGNAL, 1L);
        // A lookup that hangs must not hold up the frame in which its request times out.
        set(CURLOPT_QUICK_EXIT, 1L);
        // On a reused connection that turns out dead, curl would silently send an operation a second time.
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request_.connect_timeout.count()));
        set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(request_.slowest_speed));
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request_.slowest_for.count()));
        if (isLoopback(request_.url))
            set(CURLOPT_PROXY, "");
        // Only a request without a body follows redirects. For a post, the redirect itself is the
        // reply.
        if (request_.body) {
            configurePost(*request_.body);
        } else {
            set(CURLOPT_FOLLOWLOCATION, 1L);
            set(CURLOPT_MAXREDIRS, most_redirects);
        }
    }

    void configurePost(const std::string& body)
    {
        // A header name with nothing after its colon tells curl to leave that header out, so the
        // body is sent without waiting for a 100 reply. curl copies neither this list nor the
        // body, so both must outlive the handle.
        for (const auto* header : {"Content-Type: application/octet-stream", "Expect:"})
            headers_ = curl_slist_append(headers_, header);
        set(CURLOPT_HTTPHEADER, headers_);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        set(CURLOPT_POSTFIELDS, body.data());
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        // The bytes arrive already decompressed, so the limit holds for the unpacked size. With a
        // limit of 100 and 90 held, 10 more fit, while 11 fail the transfer and end() drops the
        // body.
        if (transfer.response_.body.size() + count > transfer.request_.max_bytes)
            return CURL_WRITEFUNC_ERROR;
        transfer.response_.body.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    HttpRequest request_;
    Callback on_done_;
    bool ended_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    HttpResponse response_;
    int percent_ = 0;
    std::atomic<bool> digested_ = false;
};

// The thread is the last member, so the lock and queue exist before it starts and are still there
// when its destructor stops and joins it.
CurlHttp::Worker::Worker() : thread_([this](const std::stop_token& stop) { work(stop); }) {}

void CurlHttp::Worker::run(std::function<void()> job)
{
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void CurlHttp::Worker::wait()
{
    std::unique_lock lock(mutex_);
    // The job in hand has left the queue, so an empty queue alone does not mean idle.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void CurlHttp::Worker::work(const std::stop_token& stop)
{
    std::unique_lock lock(mutex_);
    // After a stop request, jobs still queued are dropped without being run.
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Unlocked while the job runs, so that run() does not block the caller for its length.
        lock.unlock();
        job();
        // What the job holds is freed here too.
        job = nullptr;
        lock.lock();
        busy_ = false;
        if (jobs_.empty())
            idle_.notify_all();
    }
}

CurlHttp::CurlHttp() : multi_(curl_multi_init(), [](void* multi) { curl_multi_cleanup(multi); }) {}

// Defined here, where Transfer is complete. Members go in reverse order, so the transfers leave
// the multi handle before it is cleaned up.
CurlHttp::~CurlHttp() = default;

void CurlHttp::send(HttpRequest request, Callback on_done)
{
    transfers_.push_back(std::make_unique<Transfer>(multi_.get(), std::move(request), std::move(on_done)));
}

void CurlHttp::poll()
{
    if (!transfers_.empty()) {
        for (const auto& transfer : transfers_)
            transfer->start();
        advance();
        collectEnded();
    }
    // Those that have ended report once more, so their last percentage comes before their
    // callback.
    for (const auto& transfer : ended_)
        transfer->reportProgress();
    for (const auto& transfer : transfers_)
        transfer->reportProgress();

    // Callbacks may send; what they add waits for the next poll. A reply whose digest is under way holds back those
    // that ended after it.
    while (!ended_.empty() && ended_.front()->digested()) {
        // Taken off the queue before its callback runs, and destroyed at the end of this round.
        const auto transfer = std::move(ended_.front());
        ended_.pop_front();
        if (auto left = transfer->deliver(); !left.body.empty() || left.digested.has_value())
            worker_.run([left = std::move(left)] {});
    }
}

void CurlHttp::collectEnded()
{
    // Both groups keep their order: of A, B, C, D with B and D ended, it leaves A, C, B, D and
    // returns the part B, D.
    const auto ended =
        std::ranges::stable_partition(transfers_, [](const auto& transfer) { return !transfer->ended(); });
    for (auto& transfer : ended) {
        auto& moved = ended_.emplace_back(std::move(transfer));
        if (moved->needsDigest())
            worker_.run([&transfer = *moved] { transfer.digest(); });
        else
            moved->digest();
    }
    transfers_.erase(ended.begin(), ended.end());
}

void CurlHttp::waitForAll()
{
    for (const auto& transfer : transfers_) {
        transfer->start();
        // Advancing one transfer advances all that are running, as they share the multi handle.
        // The wait ends early when there is network activity.
        for (advance(); !transfer->ended(); advance())
            curl_multi_poll(multi_.get(), nullptr, 0, longest_sleep_ms, nullptr);
    }
    // No callback runs here; the replies are delivered by the next poll.
    collectEnded();
    worker_.wait();
}

void CurlHttp::advance()
{
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const auto* message = curl_multi_info_read(multi_.get(), &count)) {
        Transfer* transfer = nullptr;
        // Reads back the pointer that configure() stored with the handle.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->end(message->data.result);
    }
}

} // namespace zizovu
