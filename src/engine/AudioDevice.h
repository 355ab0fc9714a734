#pragma once

#include "core/Log.h"
#include "core/SearchPath.h"

#include <functional>
#include <memory>

namespace zizovu {

enum class MusicSound { silent, playing, fading_out };

/// Plays sound files of the search path. It is silent until `open` succeeds, and behaves the same otherwise.
class AudioDevice {
public:
    AudioDevice(const Log& log, const SearchPath& search_path);
    ~AudioDevice();

    /// False, with a note in the log, when there is no sound device. One engine of a process may open it.
    bool open();

    /// Replaces the music that is playing. After a stop it starts once the stopped music has faded out.
    void playMusic(std::string_view file, bool loop);
    /// Fades the music out.
    void stopMusic();
    /// Once a step: follows the fades.
    void update();
    /// What is heard of the music now.
    MusicSound musicSound() const;
    /// The file last started as music; empty once stopped.
    const std::string& music() const { return music_; }

    void playEffect(std::string_view file, bool loop = false);
    void preloadEffect(std::string_view file);
    void stopAllEffects();

    /// Forgets the decoded effects, so that updated files are found.
    void dropCaches();
    /// `observer` is told every file that starts, heard or not.
    void onPlay(std::function<void(std::string_view file)> observer) { observer_ = std::move(observer); }

private:
    class Mixer;

    std::optional<Path> locate(std::string_view file) const;

    const Log& log_;
    const SearchPath& search_path_;
    std::unique_ptr<Mixer> mixer_;
    std::string music_;
    std::function<void(std::string_view)> observer_;
};

} // namespace zizovu
