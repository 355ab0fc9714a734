/*
 * Finds sounds by name in a table and passes their files to the engine, subject to the two
 * switches. Music goes there at once, while effects wait in a set until `onUpdate`. The queue and
 * the last music are pointers to table rows, which the table keeps in place once loaded.
 */
#include "client/common/Audio.h"

#include "engine/Engine.h"
#include "host/Settings.h"

#include <nlohmann/json.hpp>

namespace zizovu {
namespace {

// The keys hold the off state, so the settings are negated both when read and when written.
constexpr std::string_view music_off_key = "unmusic";
constexpr std::string_view effects_off_key = "uneffect";

} // namespace

Sound Sound::read(const Json& row)
{
    return {.name = json::text(row, "name").value_or(""),
            .file = json::text(row, "file").value_or(""),
            .music = json::field(row, "music") == true,
            .loop = json::field(row, "loop") == true};
}

Audio::Audio(Engine& engine, Settings& settings)
    : engine_(engine), settings_(settings), audio_effect_(engine.log(), engine.searchPath(), "Audio_Sets"),
      music_enable_(!settings.isOn(music_off_key)), effect_enable_(!settings.isOn(effects_off_key))
{
}

const Sound* Audio::find(std::string_view name) const
{
    const auto& sounds = audio_effect_.rows();
    const auto found = std::ranges::find(sounds, name, &Sound::name);
    return found == sounds.end() ? nullptr : &*found;
}

bool Audio::playMusic(std::string_view name)
{
    const auto* music = find(name);
    if (music)
        audioMusic(*music);
    return music != nullptr;
}

bool Audio::playEffect(std::string_view name)
{
    const auto* effect = find(name);
    // Equal names find the same row, so the set keeps one pointer for them.
    if (effect)
        queue_.insert(effect);
    return effect != nullptr;
}

void Audio::onUpdate()
{
    for (const auto* effect : std::exchange(queue_, {}))
        audioEffect(effect->file);
}

bool Audio::prevLoad(int position)
{
    const auto* sound = audio_effect_.row(position);
    // A music row is skipped but still answers true, so false means only that the position is
    // outside the table.
    if (sound && !sound->music)
        engine_.audio().preloadEffect(sound->file);
    return sound != nullptr;
}

void Audio::audioMusic(const Sound& music)
{
    // Remembered even while music is off, so that `setMusicEnable` can start it later.
    last_music_ = &music;
    if (music_enable_)
        engine_.audio().playMusic(music.file, music.loop);
}

void Audio::audioEffect(const std::string& file)
{
    // Two names may share a file, which would then start twice in one frame and sound twice as loud.
    if (effect_enable_ && std::exchange(last_started_[file], engine_.time()) != engine_.time())
        engine_.audio().playEffect(file);
}

bool Audio::setMusicEnable(bool on)
{
    if (std::exchange(music_enable_, on) == on)
        return false;
    if (!on)
        engine_.audio().stopMusic();
    else if (last_music_)
        audioMusic(*last_music_);
    settings_.conf_set(music_off_key, on ? "0" : "1");
    return true;
}

void Audio::setEffectEnable(bool on)
{
    effect_enable_ = on;
    settings_.conf_set(effects_off_key, on ? "0" : "1");
}

} // namespace zizovu
