#include "core/Json.h"
#include "engine/AudioDevice.h"
#include "tests/support/KeptLog.h"

#include <nlohmann/json.hpp>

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

} // namespace
} // namespace zizovu
