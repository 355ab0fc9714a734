/*
 * Checks saving, loading and package installation against a real temporary folder, so the results
 * are read back as files. Most tests queue saves on the fixture's store, flush it, and compare the
 * whole folder with a map from relative path to text. Where a test looks at callbacks or logged
 * errors it flushes first and polls second, because the news of a write is delivered by the poll.
 * One test forks a writer and kills it in mid-run, and the last three work on the upgrade folder
 * inside the same home.
 */
#include "core/Text.h"
#include "host/FileStore.h"
#include "host/Settings.h"
#include "host/UpgradeFolder.h"
#include "tests/support/KeptLog.h"
#include "tests/support/makeZip.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <random>
#include <thread>

namespace zizovu {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;
using Texts = std::vector<std::string>;

struct Store : testing::Test {
    // Flushes first, so that saves still in the queue count as well. Directories are skipped, so
    // blocking folders such as user_data.tmp never show in a comparison, and a file that cannot be
    // read appears with empty text.
    Files filesOnDisk()
    {
        files.flush();
        Files found;
        for (const auto& entry : fs::recursive_directory_iterator(home.path()))
            if (!entry.is_directory())
                found[entry.path().lexically_relative(home.path())] = loadTextFile(entry).value_or("");
        return found;
    }

    // The store is built from the log and the folder, so it is declared after both; it is then
    // also destroyed before them.
    KeptLog log;
    TempFolder home;
    FileStore files{log, home.path()};
};

TEST_F(Store, SettingsOutliveTheRunAndCannotBeEmptied)
{
    Settings settings(files);
    EXPECT_TRUE(settings.conf_set("name", "多比"));
    // A number is kept as its text: 0 reads back as "0" and counts as switched off.
    EXPECT_TRUE(settings.conf_set("unmusic", 0));
    EXPECT_FALSE(settings.conf_set("name", ""));

    // A second Settings on the same store plays the part of the next run. Nothing is flushed in
    // between, so what was set must be visible through the store while its write may still be
    // queued.
    const Settings next_run(files);
    EXPECT_EQ(next_run.conf_get("name"), "多比");
    EXPECT_EQ(next_run.conf_get("unmusic"), "0");
    EXPECT_FALSE(next_run.isOn("unmusic"));
    EXPECT_EQ(next_run.number("name"), std::nullopt);
    EXPECT_EQ(next_run.conf_get("other"), std::nullopt);
}

TEST_F(Store, EveryUnreadableSettingsFileIsKept)
{
    // The first text does not parse at all; the second is valid JSON but an array, not an object.
    // Both count as unreadable.
    for (const auto* damage : {R"({"a": "1)", "[2]"}) {
        // The settings written in the round before must land first, or that late write could
        // replace the damage put there directly.
        files.flush();
        home.write("settings.json", damage);
        Settings(files).conf_set("b", 3);
    }
    // The first bad file takes the name ending in .damaged and the second .damaged.2, so neither
    // overwrites the other. The new settings hold just the value set after the damage.
    EXPECT_EQ(filesOnDisk(), (Files{{"settings.json", R"({"b":"3"})"},
                                    {"settings.json.damaged", R"({"a": "1)"},
                                    {"settings.json.damaged.2", "[2]"}}));
}

TEST_F(Store, FailedWriteIsTriedUntilItLandsAndHoldsBackTheWritesBehindIt)
{
    files.saveFileData("user_data", "old");
    files.flush();
    // A folder under the name of the temporary file makes the write fail, while the finished
    // user_data stays as it was.
    fs::create_directory(home.path() / "user_data.tmp");
    files.saveFileData("user_data", "new");
    files.saveFileData("pay_recodes", "[]");
    EXPECT_FALSE(files.flush());
    EXPECT_TRUE(files.failing());
    // Reading through the store gives the newest saved text, although the disk still has the old
    // one.
    EXPECT_EQ(files.loadFileData("user_data"), "new");
    EXPECT_EQ(loadTextFile(home.path() / "user_data"), "old");
    // The later file has nothing wrong with it, but it waits: on disk it must not be ahead of a
    // record saved before it.
    EXPECT_FALSE(fs::exists(home.path() / "pay_recodes"));
    files.poll();
    EXPECT_THAT(std::exchange(log.errors, ""),
                testing::HasSubstr("cannot write " + (home.path() / "user_data").string()));

    fs::remove(home.path() / "user_data.tmp");
    // The retry comes by itself after an interval, so the loop just watches, ten looks to an
    // interval, and gives up after ten intervals rather than hang.
    const auto given_up = std::chrono::steady_clock::now() + 10 * FileWriter::retry_interval;
    while (files.failing() && std::chrono::steady_clock::now() < given_up)
        std::this_thread::sleep_for(FileWriter::retry_interval / 10);
    EXPECT_TRUE(files.flush());
    EXPECT_EQ(filesOnDisk(), (Files{{"pay_recodes", "[]"}, {"user_data", "new"}}));
}

TEST_F(Store, FolderInAFilesPlaceIsKeptAsDamaged)
{
    // The first round has an empty folder in the file's place, the second a folder with a file in
    // it, as the two can differ in how they may be moved or replaced.
    for (const bool empty : {true, false}) {
        fs::create_directory(home.path() / "user_data");
        if (!empty)
            home.write("user_data/inside", "x");
        files.keepDamaged("user_data");
        files.saveFileData("user_data", "{}");
        EXPECT_TRUE(files.flush());
        EXPECT_EQ(files.failing(), std::nullopt);
        EXPECT_EQ(loadTextFile(home.path() / "user_data"), "{}");
        // Clears the name, so that the next round can make a folder there again.
        fs::remove(home.path() / "user_data");
    }
    EXPECT_TRUE(fs::is_directory(home.path() / "user_data.damaged"));
    // The file inside shows that the folder was moved with its contents, and the number that an
    // earlier damaged one was left alone.
    EXPECT_TRUE(fs::exists(home.path() / "user_data.damaged.2/inside"));

    // One that comes in the middle of a run, where no start looks, is set aside by the write itself.
    fs::create_directories(home.path() / "user_data.replaced/inside");
    files.saveFileData("user_data.replaced", "{}");
    // Queued behind the blocked name, to show that setting the folder aside does not hold up the
    // writes after it.
    files.saveFileData("user_data", "behind it");
    EXPECT_TRUE(files.flush());
    EXPECT_EQ(loadTextFile(home.path() / "user_data.replaced"), "{}");
    EXPECT_EQ(loadTextFile(home.path() / "user_data"), "behind it");
    EXPECT_TRUE(fs::exists(home.path() / "user_data.replaced.damaged/inside"));
}

TEST_F(Store, WhatIsSavedReadsBackAtOnceAndReachesTheDiskInOrder)
{
    std::vector<std::string> finished;
    files.saveFileData("pay_recodes", "[order]");
    files.saveFileData("user_data", "credited");
    // The work takes its turn in the queue among the writes, while its second half waits for a
    // poll.
    files.run([&finished] { finished.emplace_back("work"); }, [&finished] { finished.emplace_back("then"); });
    files.saveFileData("user_data", "credited again");
    EXPECT_EQ(files.loadFileData("user_data"), "credited again");
    files.flush();
    // The flush has seen the work run, but does not deliver what follows it; the poll below does.
    EXPECT_EQ(finished, Texts{"work"});
    files.poll();
    EXPECT_EQ(finished, (Texts{"work", "then"}));
    EXPECT_EQ(filesOnDisk(), (Files{{"pay_recodes", "[order]"}, {"user_data", "credited again"}}));
}

TEST_F(Store, CopiesAreWrittenInTheirTurnInFoldersOfTheirOwnAndOneThatFailsHoldsNothingBack)
{
    // Blocks the temporary file of b.icon, and makes the folder temp on the way. The folder
    // recommend is left for the store to make.
    fs::create_directories(home.path() / "temp/b.icon.tmp");
    std::vector<std::pair<std::string, bool>> landed;
    // The name is captured by value, since the callback runs during a later poll, when the
    // argument is long gone.
    const auto note = [&landed](std::string name) {
        return [&landed, name](bool written) { landed.emplace_back(name, written); };
    };
    files.saveFile("temp/a.icon", "photo", note("a"));
    files.saveFile("temp/b.icon", "photo", note("b"));
    EXPECT_TRUE(files.savaBase64File("recommend/c.png", base64Encode("picture")));
    // Text that is not base64 is refused at the call, so nothing is queued and no file appears.
    EXPECT_FALSE(files.savaBase64File("recommend/d.png", "*"));
    files.saveFileData("user_data", "record");
    EXPECT_TRUE(files.isPending("temp/a.icon"));

    // True in spite of the failed copy: unlike a record saved with saveFileData, a copy that
    // cannot be written is reported and given up, and user_data behind it still lands.
    EXPECT_TRUE(files.flush());
    EXPECT_TRUE(files.isPending("temp/a.icon")) << "until its news is delivered";
    files.poll();
    EXPECT_FALSE(files.isPending("temp/a.icon"));
    EXPECT_EQ(landed, (std::vector<std::pair<std::string, bool>>{{"a", true}, {"b", false}}));
    EXPECT_THAT(std::exchange(log.errors, ""),
                testing::HasSubstr("cannot write " + (home.path() / "temp/b.icon").string()));
    EXPECT_EQ(filesOnDisk(),
              (Files{{"temp/a.icon", "photo"}, {"recommend/c.png", "picture"}, {"user_data", "record"}}));
}

/// Two files written by turns, each text naming its round and long enough for a kill to land within a write.
std::string roundText(char file, int round)
{
    // For file a and round 7 this is "a:000007:" followed by a mebibyte of the letter a.
    return fmt::format("{}:{:06}:{}", file, round, std::string(1 << 20, file));
}

// A missing file counts as round 0, a whole one gives its round, and a torn one gives nothing.
std::optional<int> roundOf(const std::optional<std::string>& text, char file)
{
    if (!text)
        return 0;
    // The prefix is nine characters long with the six digits at offset 2, so "a:000123:" gives
    // 123. Shorter texts are turned away before they are cut.
    const auto round = text->size() > 9 ? toInteger(text->substr(2, 6)) : std::nullopt;
    // Comparing the entire text catches a file that was cut short or mixes two rounds, even when
    // its prefix is intact.
    if (!round || *text != roundText(file, static_cast<int>(*round)))
        return std::nullopt;
    return static_cast<int>(*round);
}

TEST_F(Store, KilledDuringQueuedWritesEachFileIsWholeAndNoneIsAhead)
{
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    for (int kill = 0; kill < 20; ++kill) {
        const auto folder = home.path() / fmt::format("home{}", kill);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        // The child never leaves this block: its loop has no end, and the kill below stops it.
        if (writer == 0) {
            const Log quiet([](Log::Kind, std::string_view) {});
            // Made after the fork, because a forked child goes on with the calling thread alone
            // and would lack any thread that an inherited store had started.
            FileStore store(quiet, folder);
            for (int round = 1;; ++round) {
                for (const char file : {'a', 'b'})
                    store.saveFileData(std::string(1, file), roundText(file, round));
                store.flush();
            }
        }
        // Between 20 and 219 milliseconds, so that the kills fall at different points of a write.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 200));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        // The writer has been killed and waited for, so nothing changes the files while they are
        // read.
        const auto a = roundOf(loadTextFile(folder / "a"), 'a');
        const auto b = roundOf(loadTextFile(folder / "b"), 'b');
        ASSERT_TRUE(a && b) << "a file was torn in round " << kill;
        // File a is saved before b in each round. A kill between the two writes of round 7 leaves
        // a at 7 and b at 6; b ahead of a, or a two rounds ahead, would mean that the order was
        // broken.
        EXPECT_TRUE(*a == *b || *a == *b + 1) << "a at " << *a << ", b at " << *b;
    }
}

TEST_F(Store, HomeThatCannotBeMadeIsRefused)
{
    // An ordinary file in the middle of the path makes it impossible to create the home below it.
    home.write("file", "");
    EXPECT_THROW(FileStore(log, home.path() / "file/home"), std::runtime_error);
}

TEST_F(Store, EachHomeKeepsADeviceIdOfItsOwn)
{
    const auto id = files.getDeviceID();
    // The second store reads the same folder from disk, so the id has to be there first.
    files.flush();
    EXPECT_EQ(FileStore(log, home.path()).getDeviceID(), id);
    EXPECT_NE(FileStore(log, home.path() / "other").getDeviceID(), id);
}

TEST_F(Store, UpdatesAddUp)
{
    UpgradeFolder folder(home.path() / "upgrade");
    folder.install(makeZip({{"res/", "", S_IFDIR}, {"res/a", "1"}, {"res/b", "1"}}));
    // The second package brings neither res/a nor the folder entries for src/scene. The first must
    // survive, the folders must be made, and the empty file counts as a file.
    folder.install(makeZip({{"res/b", "2"}, {"src/scene/empty", ""}}));
    EXPECT_EQ(filesOnDisk(), (Files{{"upgrade/res/a", "1"}, {"upgrade/res/b", "2"}, {"upgrade/src/scene/empty", ""}}));
}

TEST_F(Store, RefusedPackageChangesNothing)
{
    UpgradeFolder folder(home.path() / "upgrade");
    folder.install(makeZip({{"res/a", "installed"}}));

    // A good res/a comes before the doubtful entry, so a package applied entry by entry would
    // leave "new" behind when it fails.
    const auto after = [](ZipEntry entry) { return makeZip({{"res/a", "new"}, std::move(entry)}); };
    const auto sound = after({"res/b", "payload"});
    auto spoiled = sound;
    // Changes one byte of the entry's contents, which then no longer match the checksum stored in
    // the zip.
    spoiled[spoiled.find("payload")] = 'P';
    const auto claiming = [&sound](std::string_view little_endian_size) {
        // In a zip's central directory header the uncompressed size is four little-endian bytes at
        // offset 24. The last such header is that of res/b.
        constexpr int size_offset = 24;
        return std::string(sound).replace(sound.rfind("PK\1\2") + size_offset, 4, little_endian_size);
    };

    // The two false sizes for the seven bytes of "payload" are 2 and 0x70000000, about 1.9 GB.
    // Their lengths are given explicitly, since the literals contain zero bytes. The other cases
    // are paths that lead out, a symbolic link, a file used as a folder, a spoiled byte, half a
    // zip and no bytes at all.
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
    // The three states follow the order of an installation: the new version is still being
    // unpacked; the old one is moved aside but the new not yet in place; the new one is in place
    // but the old not yet deleted. Just the last keeps the new version.
    for (const auto& [left_behind, survivor] : std::vector<std::pair<Files, std::string>>{
             {{{"upgrade/a", "old"}, {"upgrade.new/half", "new"}}, "old"},
             {{{"upgrade.old/a", "old"}, {"upgrade.new/a", "new"}}, "old"},
             {{{"upgrade.old/a", "old"}, {"upgrade/a", "new"}}, "new"},
         }) {
        fs::remove_all(home.path() / "upgrade");
        for (const auto& [name, bytes] : left_behind)
            home.write(name, bytes);
        // Constructing the folder does the repair; nothing is installed here. Afterwards neither
        // upgrade.new nor upgrade.old has a file left.
        const UpgradeFolder next_run(home.path() / "upgrade");
        EXPECT_EQ(filesOnDisk(), (Files{{"upgrade/a", survivor}}));
    }
}

} // namespace
} // namespace zizovu
