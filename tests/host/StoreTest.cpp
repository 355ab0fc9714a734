#include "host/FileStore.h"
#include "host/Settings.h"
#include "host/UpgradeFolder.h"
#include "tests/support/KeptLog.h"
#include "tests/support/makeZip.h"

#include <gmock/gmock.h>

namespace zizovu {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

struct Store : testing::Test {
    Files filesOnDisk() const
    {
        Files found;
        for (const auto& entry : fs::recursive_directory_iterator(home.path()))
            if (!entry.is_directory())
                found[entry.path().lexically_relative(home.path())] = loadTextFile(entry).value_or("");
        return found;
    }

    KeptLog log;
    TempFolder home;
    FileStore files{log, home.path()};
};

TEST_F(Store, SettingsOutliveTheRunAndCannotBeEmptied)
{
    Settings settings(files);
    EXPECT_TRUE(settings.conf_set("name", "多比"));
    EXPECT_TRUE(settings.conf_set("unmusic", 0));
    EXPECT_FALSE(settings.conf_set("name", ""));

    const Settings next_run(files);
    EXPECT_EQ(next_run.conf_get("name"), "多比");
    EXPECT_EQ(next_run.conf_get("unmusic"), "0");
    EXPECT_FALSE(next_run.isOn("unmusic"));
    EXPECT_EQ(next_run.number("name"), std::nullopt);
    EXPECT_EQ(next_run.conf_get("other"), std::nullopt);
}

TEST_F(Store, EveryUnreadableSettingsFileIsKept)
{
    for (const auto* damage : {R"({"a": "1)", "[2]"}) {
        home.write("settings.json", damage);
        Settings(files).conf_set("b", 3);
    }
    EXPECT_EQ(filesOnDisk(), (Files{{"settings.json", R"({"b":"3"})"},
                                    {"settings.json.damaged", R"({"a": "1)"},
                                    {"settings.json.damaged.2", "[2]"}}));
}

TEST_F(Store, FailedWriteIsLoggedAndLeavesTheOldText)
{
    files.saveFileData("user_data", "old");
    fs::create_directory(home.path() / "user_data.tmp");
    EXPECT_FALSE(files.saveFileData("user_data", "new"));
    EXPECT_EQ(files.loadFileData("user_data"), "old");
    EXPECT_THAT(std::exchange(log.errors, ""), testing::HasSubstr("user_data"));
}

TEST_F(Store, HomeThatCannotBeMadeIsRefused)
{
    home.write("file", "");
    EXPECT_THROW(FileStore(log, home.path() / "file/home"), std::runtime_error);
}

TEST_F(Store, EachHomeKeepsADeviceIdOfItsOwn)
{
    const auto id = files.getDeviceID();
    EXPECT_EQ(FileStore(log, home.path()).getDeviceID(), id);
    EXPECT_NE(FileStore(log, home.path() / "other").getDeviceID(), id);
}

TEST_F(Store, UpdatesAddUp)
{
    UpgradeFolder folder(home.path() / "upgrade");
    folder.install(makeZip({{"res/", "", S_IFDIR}, {"res/a", "1"}, {"res/b", "1"}}));
    folder.install(makeZip({{"res/b", "2"}, {"src/scene/empty", ""}}));
    EXPECT_EQ(filesOnDisk(), (Files{{"upgrade/res/a", "1"}, {"upgrade/res/b", "2"}, {"upgrade/src/scene/empty", ""}}));
}

TEST_F(Store, RefusedPackageChangesNothing)
{
    UpgradeFolder folder(home.path() / "upgrade");
    folder.install(makeZip({{"res/a", "installed"}}));

    const auto after = [](ZipEntry entry) { return makeZip({{"res/a", "new"}, std::move(entry)}); };
    const auto sound = after({"res/b", "payload"});
    auto spoiled = sound;
    spoiled[spoiled.find("payload")] = 'P';
    const auto claiming = [&sound](std::string_view little_endian_size) {
        constexpr int size_offset = 24;
        return std::string(sound).replace(sound.rfind("PK\1\2") + size_offset, 4, little_endian_size);
    };

    for (const auto& [package, reason] : std::vector<std::pair<std::string, std::string>>{
             {after({"res/../../user_data", "x"}), "leads out"},
             {after({(home.path() / "user_data").string(), "x"}), "leads out"},
             {after({"res/link", "../../user_data", S_IFLNK}), "not an ordinary file"},
             {after({"res/a/below", "x"}), "res/a"},
             {spoiled, "res/b is damaged"},
             {claiming({"\2\0\0\0", 4}), "res/b is damaged"},
             {claiming({"\0\0\0\x70", 4}), "too large"},
             {sound.substr(0, sound.size() / 2), "not a zip"},
             {"", "the package"},
         }) {
        EXPECT_THAT([&] { folder.install(package); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
        EXPECT_EQ(filesOnDisk(), (Files{{"upgrade/res/a", "installed"}})) << reason;
    }
}

TEST_F(Store, InterruptedInstallationLeavesOneWholeVersion)
{
    for (const auto& [left_behind, survivor] : std::vector<std::pair<Files, std::string>>{
             {{{"upgrade/a", "old"}, {"upgrade.new/half", "new"}}, "old"},
             {{{"upgrade.old/a", "old"}, {"upgrade.new/a", "new"}}, "old"},
             {{{"upgrade.old/a", "old"}, {"upgrade/a", "new"}}, "new"},
         }) {
        fs::remove_all(home.path() / "upgrade");
        for (const auto& [name, bytes] : left_behind)
            home.write(name, bytes);
        const UpgradeFolder next_run(home.path() / "upgrade");
        EXPECT_EQ(filesOnDisk(), (Files{{"upgrade/a", survivor}}));
    }
}

} // namespace
} // namespace zizovu
