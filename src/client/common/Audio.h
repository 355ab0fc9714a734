#pragma once

#include "base/services/Table.h"

#include <map>
#include <set>

namespace zizovu {

class Engine;
class Settings;

/// A row of Audio_Sets.
struct Sound {
    std::string name;
    std::string file;
    bool music = false;
    bool loop = false;

    static Sound read(const Json& row);
};

/// Music and effects by name, with the player's two switches.
class Audio {
public:
    Audio(Engine& engine, Settings& settings);

    /// Both are false for a name that is not in the table.
    bool playMusic(std::string_view name);
    /// Only queues the effect: requests of one name merge until the next `onUpdate`.
    bool playEffect(std::string_view name);
    /// Plays what is queued. The map and the level call it on every frame.
    void onUpdate();
    /// Preloads the sound at that position of the table, counted from 1; false beyond its end.
    bool prevLoad(int position);

    bool getMusicEnable() const { return music_enable_; }
    /// Switching on starts the music last asked for. False when nothing changes.
    bool setMusicEnable(bool on);
    bool getEffectEnable() const { return effect_enable_; }
    void setEffectEnable(bool on);

private:
    const Sound* find(std::string_view name) const;
    void audioMusic(const Sound& music);
    void audioEffect(const std::string& file);

    Engine& engine_;
    Settings& settings_;
    Table<Sound> audio_effect_;
    bool music_enable_;
    bool effect_enable_;
    const Sound* last_music_ = nullptr;
    std::set<const Sound*> queue_;
    std::map<std::string, double> last_started_;
};

} // namespace zizovu
