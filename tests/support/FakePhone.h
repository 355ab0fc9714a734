#pragma once

#include "host/PhoneBridge.h"

#include <fmt/format.h>

namespace zizovu {

/// Keeps each call as a text such as `pay(60, 6.0)`, in which every argument shows its type.
class FakePhone final : public PhoneBridge {
public:
    BridgeAnswer call(const BridgeCall& call) override
    {
        std::vector<std::string> args;
        for (const auto& value : call.args)
            args.push_back(std::visit([this](const auto& argument) { return note(argument); }, value));
        calls.push_back(fmt::format("{}({})", call.method, fmt::join(args, ", ")));
        return {.ok = working, .result = working};
    }

    bool selectImageEnable() const override { return true; }

    bool working = true;
    std::vector<std::string> calls;
    /// The function last handed over.
    BridgeCallback answer;

private:
    std::string note(const std::string& text) { return "'" + text + "'"; }
    std::string note(int number) { return std::to_string(number); }
    std::string note(bool flag) { return flag ? "true" : "false"; }
    std::string note(double real) { return fmt::format("{:.1f}", real); }
    std::string note(const BridgeCallback& callback)
    {
        answer = callback;
        return "callback";
    }
};

} // namespace zizovu
