#pragma once

#include "tests/support/TestGame.h"

namespace zizovu {

/// A logged-in game on a channel that presses no offers.
class StoreGame : public TestGame {
public:
    explicit StoreGame(AppOptions options = {}, Time time = testNoon()) : TestGame(quiet(std::move(options)), time)
    {
        startBlank();
    }

    Record& record() { return game().record; }
    int diamonds() { return record().user_money_get(); }
    void setDiamonds(int count) { record().user_money_change(count - diamonds()); }
    int power() { return record().user_power_get().points; }
    std::vector<int> props()
    {
        std::vector<int> counts;
        for (int id = 1; id <= 6; ++id)
            counts.push_back(record().user_prop_get(id));
        return counts;
    }
    /// How many of each prop have come since `before`.
    std::vector<int> propsSince(const std::vector<int>& before)
    {
        auto gained = props();
        std::ranges::transform(gained, before, gained.begin(), std::minus());
        return gained;
    }

    void show(const std::string& dialog, LayerPara para = {})
    {
        game().scene.add(dialog, std::move(para));
        seconds(1.1);
    }

    /// Presses something that costs money, and answers the billing dialog.
    void pay(std::string_view path, bool agree = true)
    {
        press(path, 0.2);
        press(agree ? "payBtn" : "cancelBtn", 1.5);
    }

    /// The analytics reports since the last call.
    Texts reports()
    {
        auto calls = phoneCalls();
        std::erase_if(calls, [](const std::string& call) { return call.starts_with("openPayDialog"); });
        return calls;
    }

private:
    static AppOptions quiet(AppOptions options)
    {
        options.channel = options.channel.value_or("vorn");
        return options;
    }
};

} // namespace zizovu
