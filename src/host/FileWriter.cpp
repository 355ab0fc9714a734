/*
 * Callers queue jobs under one mutex; a single worker thread takes them from the front, does the
 * disk work with the mutex released and leaves its results in lists. `poll` empties those lists on
 * the caller's thread, so the worker itself neither logs nor runs a `then`. `wake_` tells the
 * worker of a new job or of the stop, and `idle_` tells `flush` that a job has ended or failed.
 */
#include "host/FileWriter.h"

namespace zizovu {

Path setAsideDamaged(const Path& file, std::error_code& error)
{
    auto kept = file.string() + ".damaged";
    // A lookup that fails counts as a free name and ends the loop; the rename then sets `error`
    // afresh. With "a.damaged" taken, "a.damaged.2" is tried next.
    for (int number = 2; std::filesystem::exists(kept, error); ++number)
        kept = fmt::format("{}.damaged.{}", file.string(), number);
    std::filesystem::rename(file, kept, error);
    return kept;
}

// The thread starts inside the initialiser list, so `thread_` has to stay the last member: `serve`
// uses the mutex, the queue and the flags at once.
FileWriter::FileWriter(const Log& log) : log_(log), thread_([this] { serve(); }) {}

FileWriter::~FileWriter()
{
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    // What follows a job may touch owners that have gone by now; only the failures are still told.
    finished_.clear();
    // After the join no one else adds to the lists, so this reports what `abandon` left there too.
    poll();
}

void FileWriter::write(Path file, std::string bytes)
{
    add({.file = std::move(file), .bytes = std::make_shared<const std::string>(std::move(bytes))}, true);
}

void FileWriter::run(std::function<void()> work, std::function<void()> then)
{
    // `perform` takes a job without `work` for a write and would read its unset `file`, so empty
    // work becomes a function that does nothing.
    add({.work = work ? std::move(work) : [] {}, .then = std::move(then)}, false);
}

void FileWriter::add(Job job, bool may_replace)
{
    {
        const std::scoped_lock lock(mutex_);
        // Only the last job may be replaced. With A and B queued, a new A goes behind B, since
        // putting it in the first one's place would land it before B.
        if (may_replace && !queue_.empty() && queue_.back().file == job.file)
            queue_.back() = std::move(job);
        else
            queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::optional<std::string> FileWriter::pending(const Path& file) const
{
    const std::scoped_lock lock(mutex_);
    // Newest first, and the job in hand last, as it is older than whatever is queued.
    for (auto job = queue_.rbegin(); job != queue_.rend(); ++job)
        if (job->file == file)
            return *job->bytes;
    if (current_ && current_->file == file)
        return *current_->bytes;
    return std::nullopt;
}

bool FileWriter::flush()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return (queue_.empty() && !current_) || failing_; });
    return !failing_;
}

void FileWriter::poll()
{
    std::vector<std::function<void()>> finished;
    std::vector<std::string> failures;
    std::vector<std::string> notes;
    {
        // The lists are swapped out so that the callbacks run unlocked: a `then` that calls
        // `write` or `run` would otherwise deadlock on this mutex.
        const std::scoped_lock lock(mutex_);
        finished.swap(finished_);
        failures.swap(failures_);
        notes.swap(notes_);
    }
    for (const auto& failure : failures)
        log_.error("%s", failure);
    for (const auto& note : notes)
        log_.cclog("%s", note);
    for (const auto& then : finished)
        then();
}

std::optional<std::error_code> FileWriter::failing() const
{
    const std::scoped_lock lock(mutex_);
    return failing_;
}

void FileWriter::serve()
{
    std::unique_lock lock(mutex_);
    while (true) {
        // A stop alone does not end the loop: the worker returns here only once the queue is
        // empty.
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty())
            return;
        current_ = std::move(queue_.front());
        queue_.pop_front();
        if (!performCurrent(lock)) {
            abandon(lock);
            return;
        }
        // Stored before `idle_` is notified, so a `poll` after a successful `flush` finds the
        // callbacks of the jobs it waited for.
        if (current_->then)
            finished_.push_back(std::move(current_->then));
        current_.reset();
        idle_.notify_all();
    }
}

bool FileWriter::performCurrent(std::unique_lock<std::mutex>& lock)
{
    while (true) {
        // Only this thread changes `current_`, so it can be read without the lock during the slow
        // disk work.
        lock.unlock();
        const auto error = perform(*current_);
        lock.lock();
        if (!error) {
            if (std::exchange(failing_, std::nullopt))
                notes_.push_back(fmt::format("{} is written at last", current_->file->string()));
            return true;
        }
        // One message for a whole run of failures. Only writes return an error, so `file` is set
        // here.
        if (!failing_)
            failures_.push_back(fmt::format("cannot write {}: {}; it is tried again, and the files behind it wait",
                                            current_->file->string(), error.message()));
        failing_ = error;
        idle_.notify_all();
        // Checked after a try, so a stop that cuts the wait below short still gets the write one
        // last attempt.
        if (stopping_)
            return false;
        wake_.wait_for(lock, retry_interval, [this] { return stopping_; });
    }
}

void FileWriter::abandon(std::unique_lock<std::mutex>& lock)
{
    // Writing the jobs behind a failed one could put a file on disk ahead of one that it depends on.
    failures_.push_back(fmt::format("{} is not written at exit", current_->file->string()));
    for (const auto& job : queue_)
        if (job.file)
            failures_.push_back(fmt::format("{} is not written at exit", job.file->string()));
    queue_.clear();
    current_.reset();
    lock.unlock();
    idle_.notify_all();
}

// Must be called with the mutex free, because it takes the mutex itself to add a note.
std::error_code FileWriter::perform(const Job& job)
{
    if (job.work) {
        job.work();
        return {};
    }
    auto error = writeFileWhole(*job.file, *job.bytes);
    if (std::error_code ignored; !error || !std::filesystem::is_directory(*job.file, ignored))
        return error;
    const auto kept = setAsideDamaged(*job.file, error);
    if (error)
        return error;
    const std::scoped_lock lock(mutex_);
    notes_.push_back(
        fmt::format("a folder stood in the place of {}: it is kept as {}", job.file->string(), kept.string()));
    return writeFileWhole(*job.file, *job.bytes);
}

} // namespace zizovu
