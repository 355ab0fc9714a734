#include "core/Json.h"
#include "engine/AudioDevice.h"
#include "tests/support/KeptLog.h"
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <cstring>
#include <thread>

namespace zizovu {
namespace {

// The device logs a file that is missing or cannot be decoded, and that fails the test.
TEST(ShippedSounds, EveryFileOfTheTableDecodes)
{
    KeptLog log;
    const auto search_path = SearchPath::shipped();
    AudioDevice audio(log, search_path);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio.open());

    const auto sounds = Json::parse(search_path.read("tables/Audio_Sets.json").value());
    ASSERT_FALSE(sounds.empty());
    for (const auto& sound : sounds) {
        const auto file = sound.at("file").get<std::string>();
        if (sound.value("music", false))
            audio.playMusic(file, false);
        else
            audio.preloadEffect(file);
    }
}

TEST(ShippedSounds, MusicFadesOutOnAStopAndWhatFollowsStartsOnceItHas)
{
    KeptLog log;
    const auto search_path = SearchPath::shipped();
    AudioDevice audio(log, search_path);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio.open());

    audio.playMusic("audio/BGM_01.mp3", true);
    audio.stopMusic();
    EXPECT_EQ(audio.musicSound(), MusicSound::fading_out);
    audio.playMusic("audio/BGM_02.mp3", true);
    EXPECT_EQ(audio.musicSound(), MusicSound::fading_out) << "the stopped music is neither cut off nor waited for";

    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (audio.musicSound() == MusicSound::fading_out && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        audio.update();
    }
    audio.update();
    EXPECT_EQ(audio.musicSound(), MusicSound::playing);
    EXPECT_EQ(audio.music(), "audio/BGM_02.mp3");
}

// SDL's disk driver writes what the mixer sends out to a file: 16-bit stereo, as the device is opened.
TEST(ShippedSounds, TheFourSoundsThatOneTapCanStartKeepBelowFullScaleTogether)
{
    TempFolder folder;
    const auto output = folder.path() / "output.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    // A buffer every 20 ms: the four start within one of them.
    setenv("SDL_DISKAUDIODELAY", "20", 1);
    constexpr std::uintmax_t bytes_a_second = 44100 * 2 * 2;
    {
        KeptLog log;
        const auto search_path = SearchPath::shipped();
        AudioDevice audio(log, search_path);
        ASSERT_TRUE(audio.open());
        const std::array files{"audio/cell.mp3", "audio/stone.mp3", "audio/grass.mp3", "audio/brick.mp3"};
        for (const auto* file : files)
            audio.preloadEffect(file);
        for (const auto* file : files)
            audio.playEffect(file);
        // The longest of them lasts under half a second.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::error_code ignored;
        while (std::filesystem::file_size(output, ignored) < bytes_a_second && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");

    const auto bytes = loadTextFile(output).value_or("");
    ASSERT_GE(bytes.size(), bytes_a_second / 2);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    int peak = 0;
    for (const auto sample : samples)
        peak = std::max(peak, std::abs(int{sample}));
    EXPECT_GT(peak, 0) << "they were heard";
    // The mixer clamps a sum past full scale to full scale.
    EXPECT_LT(peak, 32767);
}

} // namespace
} // namespace zizovu
