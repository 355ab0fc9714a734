#include "host/FileWriter.h"

namespace zizovu {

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
    poll();
}

void FileWriter::write(Path file, std::string bytes)
{
    add({.file = std::move(file), .bytes = std::make_shared<const std::string>(std::move(bytes))}, true);
}

void FileWriter::run(std::function<void()> work, std::function<void()> then)
{
    add({.work = std::move(work), .then = std::move(then)}, false);
}

void FileWriter::add(Job job, bool may_replace)
{
    {
        const std::scoped_lock lock(mutex_);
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
    for (auto job = queue_.rbegin(); job != queue_.rend(); ++job)
        if (job->file == file)
            return *job->bytes;
    if (current_ && current_->file == file)
        return *current_->bytes;
    return std::nullopt;
}

void FileWriter::flush()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !current_; });
}

void FileWriter::poll()
{
    std::vector<std::function<void()>> finished;
    std::vector<std::string> failures;
    {
        const std::scoped_lock lock(mutex_);
        finished.swap(finished_);
        failures.swap(failures_);
    }
    for (const auto& failure : failures)
        log_.error("%s", failure);
    for (const auto& then : finished)
        then();
}

void FileWriter::serve()
{
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty())
            return;
        current_ = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        auto failure = perform(*current_);
        lock.lock();
        if (failure)
            failures_.push_back(std::move(*failure));
        if (current_->then)
            finished_.push_back(std::move(current_->then));
        current_.reset();
        idle_.notify_all();
    }
}

std::optional<std::string> FileWriter::perform(const Job& job)
{
    if (job.work) {
        job.work();
        return std::nullopt;
    }
    if (const auto error = writeFileWhole(*job.file, *job.bytes))
        return fmt::format("cannot write {}: {}", job.file->string(), error.message());
    return std::nullopt;
}

} // namespace zizovu
