/*
 * Fills AppOptions from the command line. addFlags sets the default home folder and registers the
 * flags, and parseFlags then runs their handlers, where a bad value surfaces as a
 * CLI::ValidationError. A flag that is not given leaves its field alone, so an empty optional
 * tells the rest of the program to choose for itself.
 */
#include "desktop/AppOptions.h"

#include "core/Text.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace zizovu {
namespace {

// XDG_DATA_HOME=/data gives /data/zizovu. When it is unset or empty, HOME=/home/me gives
// /home/me/.local/share/zizovu, and without HOME the path starts at the working directory.
Path defaultHome()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return Path(data) / "zizovu";
    const char* user_home = std::getenv("HOME");
    return Path(user_home ? user_home : ".") / ".local/share/zizovu";
}

Size parseSize(const std::string& text)
{
    const auto sides = split(text, 'x');
    const auto side = [&](std::size_t index) {
        // The count is tested before indexing: "500" splits into one side and "500x900x2" into
        // three, and both are refused.
        const auto pixels = sides.size() == 2 ? toInteger(sides[index]) : std::nullopt;
        if (!pixels || *pixels < 100 || *pixels > 4096)
            throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 100 to 4096, such as 500x900");
        return static_cast<double>(*pixels);
    };
    return {side(0), side(1)};
}

std::string parseServer(const std::string& text)
{
    if (text != "none" && !text.starts_with("http://") && !text.starts_with("https://"))
        throw CLI::ValidationError("--server", "expected an address such as http://127.0.0.1:4080/, or none");
    return text;
}

} // namespace

// The handlers hold references to `options` and run during parsing, so it must live at least until
// parseFlags has returned.
void addFlags(CLI::App& command, AppOptions& options)
{
    options.home = defaultHome();
    const auto text = [&](const char* name, const char* type, const char* help, auto store) {
        command.add_option_function<std::string>(name, store, help)->type_name(type);
    };
    text("--home", "DIR", "Where saves and settings are kept (default: the XDG data folder)",
         [&](const std::string& folder) { options.home = folder; });
    text("--server", "URL|none", "The game server (default: one of the game's own, inside this process)",
         [&](const std::string& address) { options.server = parseServer(address); });
    text("--size", "WxH", "The window's size in pixels (default: 500x900)",
         [&](const std::string& size) { options.size = parseSize(size); });
    command.add_flag("--demo", options.demo, "No splash, no offers on arrival, no purchases and no analytics");
    command.add_flag("--no-phone", options.no_phone, "Run without the stand-in for the phone's services");
    text("--screen", "NAME",
         "Start at this screen or dialog, such as LevelMenu, PetPanel or ShopPanel; a wrong name lists them all",
         [&](const std::string& name) { options.screen = name; });
}

std::optional<int> parseFlags(CLI::App& command, int argc, char** argv)
{
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        // CLI::Success derives from ParseError, so it has to be caught first, or a request for
        // help would end with code 2.
        return command.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", command.get_name(), error.what());
        return 2;
    }
}

} // namespace zizovu
