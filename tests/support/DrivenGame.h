#pragma once

#include "core/Files.h"
#include "core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace zizovu {

/// The test billing's first diamond pack holds 60 diamonds and no more.
constexpr int first_pack_diamonds = 60;

/// `drive` on a disk whose every flush takes 0.4 s, spoken to through its standard input and output. Its log goes to
/// "<home>.log" beside the home.
class DrivenGame {
public:
    struct Options {
        /// "none", or empty for the game's own server, whose data lies in the home.
        std::string server = "none";
        /// More variables, such as those of the full disk.
        std::vector<std::string> environment;
    };

    explicit DrivenGame(const Path& home) : DrivenGame(home, Options{}) {}
    DrivenGame(const Path& home, Options options)
    {
        const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        std::vector<std::string> arguments{(folder / "drive").string(), "--home", home.string(), "--channel", "vorn"};
        if (!options.server.empty())
            arguments.insert(arguments.end(), {"--server", options.server});
        std::string preload = std::string("LD_PRELOAD=") + SLOW_SYNC_LIBRARY;
        for (auto& variable : options.environment)
            if (variable.starts_with("LD_PRELOAD="))
                preload += ":" + variable.substr(std::string_view("LD_PRELOAD=").size());
        std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                             "ZIZOVU_SYNC_SECONDS=0.4", preload};
        for (auto& variable : options.environment)
            if (!variable.starts_with("LD_PRELOAD="))
                environment.push_back(std::move(variable));
        for (char** variable = environ; *variable; ++variable)
            if (!std::string_view(*variable).starts_with("SDL_") && !std::string_view(*variable).starts_with("LD_") &&
                !std::string_view(*variable).starts_with("ASAN_") &&
                !std::string_view(*variable).starts_with("ZIZOVU_"))
                environment.emplace_back(*variable);
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer's runtime wants to come first, before any preloaded library; it works just as well second.
        environment.emplace_back("ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0");
#endif
        const auto pointers = [](std::vector<std::string>& texts) {
            std::vector<char*> list;
            for (auto& text : texts)
                list.push_back(text.data());
            list.push_back(nullptr);
            return list;
        };
        auto argv = pointers(arguments);
        auto envp = pointers(environment);
        const auto log = (home.parent_path() / (home.filename().string() + ".log")).string();

        int input[2];
        int output[2];
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        // Between fork and exec only what is safe in a child of a program with threads.
        id_ = ::fork();
        if (id_ == 0) {
            const int log_file = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            ::dup2(input[0], 0);
            ::dup2(output[1], 1);
            ::dup2(log_file, 2);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(input[0]);
        ::close(output[1]);
        to_ = input[1];
        from_ = ::fdopen(output[0], "r");
    }
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;
    ~DrivenGame()
    {
        kill();
        if (from_)
            std::fclose(from_);
    }

    void send(const Json& command)
    {
        const auto line = command.dump() + "\n";
        if (::write(to_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            throw std::runtime_error("drive has gone");
    }
    Json ask(const Json& command)
    {
        send(command);
        char* line = nullptr;
        std::size_t size = 0;
        const bool read = ::getline(&line, &size, from_) > 0;
        const auto answer = read ? Json::parse(line, nullptr, false) : Json();
        std::free(line);
        if (!answer.is_object() || answer.value("ok", false) != true)
            throw std::runtime_error(fmt::format("drive answered {} to {}", answer.dump(), command.dump()));
        return answer;
    }

    void frames(int count)
    {
        ask({{"do", "frames"}, {"n", count}});
    }
    Json state()
    {
        return ask({{"do", "state"}});
    }

    /// As the player's phone may at any moment.
    void kill()
    {
        if (id_ <= 0)
            return;
        ::kill(id_, SIGKILL);
        ::waitpid(std::exchange(id_, 0), nullptr, 0);
        closeInput();
    }
    /// The end of the input is an orderly exit.
    void quit()
    {
        closeInput();
        if (id_ > 0)
            ::waitpid(std::exchange(id_, 0), nullptr, 0);
    }

private:
    void closeInput()
    {
        if (to_ >= 0)
            ::close(std::exchange(to_, -1));
    }

    pid_t id_ = 0;
    int to_ = -1;
    FILE* from_ = nullptr;
};

} // namespace zizovu
