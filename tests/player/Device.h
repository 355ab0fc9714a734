#pragma once

#include "client/player/Player.h"
#include "tests/support/FakeHttp.h"
#include "tests/support/FakePhone.h"
#include "tests/support/KeptLog.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace zizovu {

/// A player whose picture is a list of texts.
class ListPlayer final : public Player {
public:
    using Player::Player;

    void showNotice(const Notice& notice) override { shown.push_back(notice.text); }
    void showPetReveal(int pet_type) override { shown.push_back(fmt::format("reveal {}", pet_type)); }
    void showPayWarning() override { shown.emplace_back("warning"); }

    std::vector<std::string> shown;
};

/// A phone with a home folder, on which the game can be started again and again.
template <class HttpClient>
struct Device {
    static constexpr Time start_time = 1'700'000'000;

    /// Ends the run before, if there is one, and loads the record.
    ListPlayer& start()
    {
        player.emplace(environment);
        frame = 0;
        player->record.user_load();
        return *player;
    }

    ListPlayer& startWith(std::string_view user_data)
    {
        player.reset();
        home.write("user_data", user_data);
        return start();
    }

    void step(int frames = 1)
    {
        while (frames-- > 0) {
            http.waitForAll();
            http.poll();
            player->files.flush();
            player->files.poll();
            player->onUpdate(++frame);
        }
    }

    /// Waits as the title screen does.
    void login()
    {
        player->account.user_login();
        while (player->link.get_network_count() > 0)
            step();
    }

    /// As saved, though perhaps not yet on disk.
    Json stored(std::string_view name = "user_data") const
    {
        return json::parse(player ? player->files.loadFileData(name) : loadTextFile(home.path() / name).value_or(""));
    }

    KeptLog log;
    ManualClock clock{start_time};
    TempFolder home;
    HttpClient http;
    FakePhone phone;
    Environment environment{
        .log = log, .clock = clock, .home = home.path(), .http = http, .phone = &phone, .device_id = "device"};
    std::optional<ListPlayer> player;
    std::int64_t frame = 0;
};

/// A device whose server's replies the test lays out.
struct Scripted : testing::Test, Device<FakeHttp> {
    /// As user 25, with a server copy that needs no syncing unless `fields` say otherwise.
    void loginWith(std::string_view fields = "{}")
    {
        Json reply{
            {"result", 1}, {"user_id", 25}, {"user_name", "多比"}, {"check_index", 0}, {"check_time", start_time}};
        reply.update(Json::parse(fields));
        http.replies["login"] = reply.dump();
        login();
    }

    std::size_t sent(std::string_view act) const { return http.requests(act).size(); }
};

} // namespace zizovu
