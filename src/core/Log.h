#pragma once

#include <fmt/printf.h>

#include <functional>
#include <string>
#include <string_view>

namespace zizovu {

/// The developer's log: plain lines, handed to a sink.
class Log {
public:
    enum class Kind {
        note,
        error,   ///< Something that should not happen. The game goes on; a test that meets one fails.
        missing, ///< The line is the name of a resource or layout node that was asked for and is not there.
    };
    using Sink = std::function<void(Kind, std::string_view line)>;

    explicit Log(Sink sink = toStandardError) : sink_(std::move(sink)) {}

    /// Writes one line, formatted by the rules of printf.
    template <class... Values>
    void cclog(std::string_view format, const Values&... values) const
    {
        sink_(Kind::note, fmt::sprintf(format, values...));
    }

    template <class... Values>
    void error(std::string_view format, const Values&... values) const
    {
        sink_(Kind::error, fmt::sprintf(format, values...));
    }

    void missing(std::string_view name) const { sink_(Kind::missing, name); }

    /// Reports an error that nothing caught, with the call stack, between two rows of dashes.
    void G__TRACKBACK__(std::string_view message) const;

    static void toStandardError(Kind kind, std::string_view line);

private:
    Sink sink_;
};

} // namespace zizovu
