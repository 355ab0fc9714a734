#include "core/Json.h"
#include "engine/AudioDevice.h"
#include "tests/support/KeptLog.h"

#include <nlohmann/json.hpp>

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

} // namespace
} // namespace zizovu
