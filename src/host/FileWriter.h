#pragma once

#include "core/Files.h"
#include "core/Log.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace zizovu {

/// Renames a damaged file, or a folder that stands in a file's place, to the first free "<file>.damaged[.n]", so that
/// the file can be written again and what stood there is kept for a look. The name it now has.
Path setAsideDamaged(const Path& file, std::error_code& error);

/// Does the disk's work on a thread of its own, one job at a time, in the order asked, so that no step waits for a
/// flush. After a crash the files stand as some run of the first jobs left them: a later write never reaches the disk
/// before an earlier one. A write that fails (a full disk) is tried again until it lands, and holds back every job
/// behind it meanwhile, so that nothing that depends on it can land first. A folder in a file's place, which would fail
/// it for ever, is set aside first.
class FileWriter {
public:
    /// How long a failed write waits before it is tried again.
    static constexpr std::chrono::milliseconds retry_interval{500};

    explicit FileWriter(const Log& log);
    /// Finishes every job first, so that an orderly exit loses nothing, unless a write still fails: then it and the
    /// jobs behind it are logged as lost.
    ~FileWriter();

    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// Queues a whole-file write. It takes the place of the last job when that writes the same file, so a file that
    /// changes every step costs one write whenever the disk is ready, and the order above still holds.
    void write(Path file, std::string bytes);
    /// Queues other work on the files. `then` runs afterwards, inside a `poll`. Work with nothing to do is a barrier:
    /// its `then` runs once every earlier write has landed.
    void run(std::function<void()> work, std::function<void()> then = {});

    /// The text of the last write of that file that has not yet reached the disk.
    std::optional<std::string> pending(const Path& file) const;
    /// Waits until every job asked for so far is done, or until a write fails; false then.
    bool flush();
    /// Runs the `then` of finished jobs and logs failed writes, on the caller's thread. Called once a step.
    void poll();
    /// Why the write in hand keeps failing; none while writes land.
    std::optional<std::error_code> failing() const;

private:
    struct Job {
        std::optional<Path> file;
        std::shared_ptr<const std::string> bytes;
        std::function<void()> work;
        std::function<void()> then;
    };

    void add(Job job, bool may_replace);
    void serve();
    /// Does the job in hand until it is done, or until the writer stops while it fails; false then.
    bool performCurrent(std::unique_lock<std::mutex>& lock);
    std::error_code perform(const Job& job);
    void abandon(std::unique_lock<std::mutex>& lock);

    const Log& log_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    /// The job that the thread is doing, for `pending`.
    std::optional<Job> current_;
    std::optional<std::error_code> failing_;
    std::vector<std::function<void()>> finished_;
    std::vector<std::string> failures_;
    std::vector<std::string> notes_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace zizovu
