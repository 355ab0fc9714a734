/*
 * Finds sound files along the search path and plays them through SDL_mixer, using a `Mixer` that
 * exists once `open` has succeeded. Music passes through two slots: one for the current track, one
 * for a track that is fading out and has to end before the next starts. A start that had to wait
 * happens in `update`, so that needs calling regularly. Without a device, requests still look up
 * their files, keep the music's name and tell the observer.
 */
#include "engine/AudioDevice.h"

#include "engine/ReleasedBy.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

namespace zizovu {
namespace {

constexpr int sample_rate = 44100;
constexpr int stereo = 2;
// At 44100 samples a second this is about 23 ms of sound. A smaller buffer reacts sooner but runs
// dry more easily.
constexpr int buffer_samples = 1024;
constexpr int effect_channels = 24;
constexpr int any_channel = -1;
constexpr int endlessly = -1;
/// A stop fades the music out, instead of cutting it off mid-note.
constexpr int music_fade_ms = 300;

} // namespace

/// The open sound device and what has been decoded for it.
class AudioDevice::Mixer {
public:
    explicit Mixer(const Log& log) : log_(log) { Mix_AllocateChannels(effect_channels); }
    ~Mixer()
    {
        // Freeing music that fades out would wait for the fade.
        Mix_HaltMusic();
        // Freed by hand, because the members' own destructors would run only after Mix_CloseAudio.
        music_.reset();
        fading_.reset();
        effects_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// While the last music fades out, the next waits for it: starting it at once would wait for the fade.
    void playMusic(const Path& file, bool loop)
    {
        // The new file is loaded before the old music is freed, which halts it if it is playing,
        // so a replacement without a stop has no fade. A failed load leaves null, and then nothing
        // waits.
        music_.reset(checked(Mix_LoadMUS(file.c_str()), file));
        loop_ = loop;
        waiting_ = music_ != nullptr;
        update();
    }

    void stopMusic()
    {
        // While one track fades, `music_` is at most a track still waiting, so it is dropped
        // unheard.
        if (music_ && !fading_ && Mix_PlayingMusic()) {
            Mix_FadeOutMusic(music_fade_ms);
            fading_ = std::move(music_);
        }
        music_.reset();
        waiting_ = false;
    }

    /// Releases the music that has faded out, and starts what waited for it.
    void update()
    {
        if (fading_ && Mix_PlayingMusic())
            return;
        fading_.reset();
        // The flag is cleared as it is read, so the track starts once and not on every step.
        if (std::exchange(waiting_, false))
            Mix_PlayMusic(music_.get(), loop_ ? endlessly : 1);
    }

    Mix_Chunk* effect(const Path& file)
    {
        // A file that failed to load keeps its null entry, so it is neither tried nor logged again
        // until the effects are dropped.
        const auto [entry, is_new] = effects_.try_emplace(file);
        if (is_new)
            entry->second.reset(checked(Mix_LoadWAV(file.c_str()), file));
        return entry->second.get();
    }

    void dropEffects() { effects_.clear(); }

private:
    template <class Sound>
    Sound* checked(Sound* sound, const Path& file) const
    {
        if (!sound)
            log_.error("%s cannot be played: %s", file.string(), Mix_GetError());
        return sound;
    }

    const Log& log_;
    using Music = std::unique_ptr<Mix_Music, ReleasedBy<Mix_FreeMusic>>;
    Music music_;
    bool loop_ = false;
    bool waiting_ = false;
    Music fading_;
    std::map<Path, std::unique_ptr<Mix_Chunk, ReleasedBy<Mix_FreeChunk>>> effects_;
};

AudioDevice::AudioDevice(const Log& log, const SearchPath& search_path) : log_(log), search_path_(search_path) {}

AudioDevice::~AudioDevice() = default;

bool AudioDevice::open()
{
    if (mixer_)
        return true;
    const bool has_driver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (has_driver && Mix_OpenAudio(sample_rate, MIX_DEFAULT_FORMAT, stereo, buffer_samples) == 0) {
        mixer_ = std::make_unique<Mixer>(log_);
        return true;
    }
    log_.cclog("no sound device, so the game runs silent (%s)", SDL_GetError());
    // Balances the init above, and only if that succeeded.
    if (has_driver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void AudioDevice::playMusic(std::string_view file, bool loop)
{
    const auto path = locate(file);
    // A missing file still ends the music that was playing, and the observer hears nothing of it.
    if (!path)
        return stopMusic();
    music_ = file;
    if (mixer_)
        mixer_->playMusic(*path, loop);
    if (observer_)
        observer_(file);
}

void AudioDevice::stopMusic()
{
    music_.clear();
    if (mixer_)
        mixer_->stopMusic();
}

void AudioDevice::update()
{
    if (mixer_)
        mixer_->update();
}

MusicSound AudioDevice::musicSound() const
{
    if (!mixer_ || !Mix_PlayingMusic())
        return MusicSound::silent;
    return Mix_FadingMusic() == MIX_FADING_OUT ? MusicSound::fading_out : MusicSound::playing;
}

void AudioDevice::playEffect(std::string_view file, bool loop)
{
    const auto path = locate(file);
    if (!path)
        return;
    // Here the count is of repeats, so 0 plays once, whereas Mix_PlayMusic counts plays. With all
    // channels busy the effect goes unheard.
    if (auto* effect = mixer_ ? mixer_->effect(*path) : nullptr)
        Mix_PlayChannel(any_channel, effect, loop ? endlessly : 0);
    if (observer_)
        observer_(file);
}

void AudioDevice::preloadEffect(std::string_view file)
{
    if (const auto path = locate(file); path && mixer_)
        mixer_->effect(*path);
}

void AudioDevice::stopAllEffects()
{
    if (mixer_)
        Mix_HaltChannel(any_channel);
}

void AudioDevice::dropCaches()
{
    if (mixer_)
        mixer_->dropEffects();
}

std::optional<Path> AudioDevice::locate(std::string_view file) const
{
    auto path = search_path_.findFile(file);
    if (!path)
        log_.missing(file);
    return path;
}

} // namespace zizovu
