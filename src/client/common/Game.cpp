/*
 * Joins the engine, audio and scene onto the player state and carries them through each frame.
 * `step` polls replies before the actions run and updates the scene after them, while the scene's
 * hooks lead back here for updates and released keys. Notices to the player come out as toasts,
 * revealed pets or a dialog.
 */
#include "client/common/Game.h"

#include "client/common/PetReveal.h"
#include "client/common/Toast.h"

namespace zizovu {
namespace {

// Called while `scene` is being initialised, so the engine has its frame size before the scene is
// built on it.
Engine& sizedFor(Engine& engine, Size frame)
{
    engine.setFrameSize(frame);
    return engine;
}

} // namespace

Game::Game(const Environment& environment, Size frame)
    : Player(environment), engine(log, paths, ~environment.seed), audio(engine, settings),
      scene(sizedFor(engine, frame), *this,
            {.onUpdate = [this](int count) { onUpdate(count); },
             .onKeyReleased = [this](Key key) { return onKeyReleased(key); },
             .fallback_screen = "LoginPanel"})
{
    update.on_reload = [this] {
        engine.resources().dropCaches();
        engine.audio().dropCaches();
    };
}

void Game::step()
{
    engine.step({.before_actions =
                     [this] {
                         http.poll();
                         files.poll();
                     },
                 .after_actions = [this] { scene.update(); }});
}

bool Game::onKeyReleased(Key key)
{
    if (key == Key::back && exitDialog)
        exitDialog();
    // Answers true for back even while no `exitDialog` is set.
    return key == Key::back;
}

void Game::showNotice(const Notice& notice)
{
    ToastOptions options;
    options.show_time = notice.seconds.value_or(options.show_time);
    options.zorder = notice.zorder.value_or(options.zorder);
    game_tips(*this, notice.text, options);
}

void Game::showPetReveal(int pet_type)
{
    play_pet_award_anim(*this, pet_type);
}

void Game::showPayWarning()
{
    scene.add("PayWarningPanel");
}

} // namespace zizovu
