#include "core/Json.h"
#include "engine/AudioDevice.h"
#include "tests/support/KeptLog.h"
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

namespace zizovu {
namespace {

/// The game's device on the driver that plays nothing.
struct QuietDevice {
    QuietDevice() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    KeptLog log;
    const SearchPath search_path = SearchPath::shipped();
    AudioDevice audio{log, search_path};
};

// The device logs a file that is missing or cannot be decoded, and that fails the test.
TEST(ShippedSounds, EveryFileOfTheTableDecodes)
{
    QuietDevice device;
    auto& audio = device.audio;
    ASSERT_TRUE(audio.open());

    const auto sounds = Json::parse(device.search_path.read("tables/Audio_Sets.json").value());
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
    QuietDevice device;
    auto& audio = device.audio;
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

constexpr int rate = 44100;

/// What the mixer sends out over that many seconds after `start`, as SDL's disk driver writes it: 16-bit samples,
/// left and right in turn. `buffer_ms` paces the buffers; 0 renders as fast as it can.
std::vector<std::int16_t> mixerOutput(double seconds, int buffer_ms, const std::function<void(AudioDevice&)>& start)
{
    TempFolder folder;
    const auto output = folder.path() / "output.raw";
    const char* const driver = std::getenv("SDL_AUDIODRIVER");
    const std::string earlier_driver = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", std::to_string(buffer_ms).c_str(), 1);
    const auto wanted = static_cast<std::uintmax_t>(seconds * rate) * 2 * sizeof(std::int16_t);
    {
        KeptLog log;
        const auto search_path = SearchPath::shipped();
        AudioDevice audio(log, search_path);
        if (audio.open()) {
            start(audio);
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            std::error_code ignored;
            while (std::filesystem::file_size(output, ignored) < wanted && std::chrono::steady_clock::now() < limit)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    if (earlier_driver.empty())
        unsetenv("SDL_AUDIODRIVER");
    else
        setenv("SDL_AUDIODRIVER", earlier_driver.c_str(), 1);
    const auto bytes = loadTextFile(output).value_or("");
    std::vector<std::int16_t> samples(std::min<std::size_t>(bytes.size(), wanted) / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

TEST(ShippedSounds, TheFourSoundsThatOneTapCanStartKeepBelowFullScaleTogether)
{
    // A buffer every 20 ms: the four start within one of them. The longest lasts under half a second.
    const auto samples = mixerOutput(1, 20, [](AudioDevice& audio) {
        const std::array files{"audio/cell.mp3", "audio/stone.mp3", "audio/grass.mp3", "audio/brick.mp3"};
        for (const auto* file : files)
            audio.preloadEffect(file);
        for (const auto* file : files)
            audio.playEffect(file);
    });
    ASSERT_EQ(samples.size(), 2 * rate);
    int peak = 0;
    for (const auto sample : samples)
        peak = std::max(peak, std::abs(int{sample}));
    EXPECT_GT(peak, 0) << "they were heard";
    // The mixer clamps a sum past full scale to full scale.
    EXPECT_LT(peak, 32767);
}

// A loop that falls silent at its seam sounds as if the music broke off.
TEST(ShippedSounds, MusicDoesNotFallSilentWhereItLoops)
{
    for (const auto& [file, beats, tempo] :
         {std::tuple{"audio/BGM_01.mp3", 128, 112}, {"audio/BGM_02.mp3", 128, 128}}) {
        SCOPED_TRACE(file);
        const double seam = 60.0 * beats / tempo;
        const auto samples = mixerOutput(seam + 2, 0, [&](AudioDevice& audio) { audio.playMusic(file, true); });
        ASSERT_EQ(samples.size(), 2 * static_cast<std::size_t>((seam + 2) * rate));
        // The device may send out silence before the music starts.
        const auto start =
            static_cast<std::size_t>(std::ranges::find_if(samples, [](auto s) { return s != 0; }) - samples.begin()) &
            ~std::size_t{1};
        // The quietest 50 ms within half a second of the seam, in dB below full scale.
        constexpr std::size_t window = 2 * rate / 20;
        double quietest = 0;
        for (auto at = start + 2 * static_cast<std::size_t>((seam - 0.5) * rate);
             at < start + 2 * static_cast<std::size_t>((seam + 0.5) * rate) && at + window <= samples.size();
             at += window / 4) {
            double power = 1e-12;
            for (std::size_t i = at; i < at + window; ++i)
                power += std::pow(samples[i] / 32768.0, 2) / window;
            quietest = std::min(quietest, 10 * std::log10(power));
        }
        EXPECT_GT(quietest, -45);
    }
}

} // namespace
} // namespace zizovu
