#include "core/Log.h"

#include <execinfo.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace zizovu {
namespace {

std::string stackTrace()
{
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    std::string trace = "stack traceback:";
    for (int frame = 0; names && frame < count; ++frame)
        trace += fmt::format("\n\t{}", names.get()[frame]);
    return trace;
}

} // namespace

void Log::G__TRACKBACK__(std::string_view message) const
{
    const std::string dashes(40, '-');
    sink_(Kind::note, dashes);
    sink_(Kind::error, fmt::format("UNCAUGHT: {}\n", message));
    sink_(Kind::note, stackTrace());
    sink_(Kind::note, dashes);
}

void Log::toStandardError(Kind kind, std::string_view line)
{
    const auto* prefix = kind == Kind::error ? "error: " : kind == Kind::missing ? "missing: " : "";
    const auto text = fmt::format("{}{}\n", prefix, line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace zizovu
