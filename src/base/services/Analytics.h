#pragma once

#include "core/Log.h"
#include "host/PhoneBridge.h"

#include <optional>

namespace zizovu {

/// Usage reports to the phone's analytics service. Each answers whether it went out.
class Analytics {
public:
    /// Without a phone nothing is reported.
    Analytics(const Log& log, PhoneBridge* phone) : log_(log), phone_(phone) {}

    bool startLevel(const std::string& level) { return report("startLevel", {level}); }
    bool failLevel(const std::string& level) { return report("failLevel", {level}); }
    bool finishLevel(const std::string& level) { return report("finishLevel", {level}); }

    /// An amount left out is the item's list price, or 0 for an item that is not listed.
    bool useItem(const std::string& id, int count = 1, std::optional<int> diamonds = {});
    bool buyItem(const std::string& id, int count = 1, std::optional<int> diamonds = {});
    bool payItem(const std::string& id, int count = 1, std::optional<int> diamonds = {},
                 std::optional<double> yuan = {});

    bool pay(int diamonds = 0, double yuan = 0) { return report("pay", {diamonds, yuan}); }
    bool setLevel(const std::string& player_level) { return report("setLevel", {player_level}); }
    bool setEvent(const std::string& name, const std::string& value);
    bool flush() { return report("flush", {}); }

private:
    bool reportItem(std::string method, const std::string& id, int count, std::optional<int> diamonds);
    bool report(std::string method, std::vector<BridgeValue> args);

    const Log& log_;
    PhoneBridge* phone_;
};

} // namespace zizovu
