/*
 * Runs a dialog from opening to leaving. `create` loads a layout and calls `dialogInit`, which
 * wires the buttons, adds the backdrops, stores the parameters in `options_` and plays the
 * opening. A button then leads to `playCloseAction`, which tells the screen, animates the panel
 * and hides or destroys the dialog. `leave` undoes what opening did to the screen and schedules
 * whatever comes next. `closing_` keeps a close from running twice, and `animating_` holds the one
 * pending end of an animation.
 */
#include "client/common/DialogPanel.h"

#include "client/common/DialogChain.h"
#include "client/common/Navigation.h"
#include "client/common/Shading.h"

namespace zizovu {
namespace {

constexpr double hesitation = 0.1;
constexpr double spring_time = 0.3;
constexpr float spring_period = 0.5;

// Rounds down, so 0.987 becomes 0.98.
float cutToHundredths(float scale)
{
    return std::floor(scale * 100) / 100;
}

template <class Animation>
Animation lasting(Animation animation, std::optional<double> time)
{
    // `value_or` evaluates its argument either way, so the animation starts even when `time`
    // replaces the length it reports.
    return [animation = std::move(animation), time](Node& panel) { return time.value_or(animation(panel)); };
}

} // namespace

bool DialogPanel::create(LayerPara& para)
{
    loadPanel("qvui_dialog", "dialogPanel");
    dialogInit(para);
    game().link.cancel_network_tag(eggs_panel_tag);
    return true;
}

Node& DialogPanel::loadPanel(std::string_view layout, std::string_view panel)
{
    dialogPanel = &loadLayout(layout).find(panel);
    return *dialogPanel;
}

void DialogPanel::dialogInit(LayerPara& para)
{
    // `loadPanel` must have come first; without a panel nothing is wired and no options are
    // stored.
    if (!dialogPanel)
        return;
    if (para.position)
        dialogPanel->setPosition(*para.position);
    if (auto* label = dialogPanel->tryFind<Label>("msgText"))
        label->setText(para.text);
    if (auto* button = dialogPanel->tryFind("closeBtn"))
        closeOnClick(*button, para.close_func);
    if (auto* button = dialogPanel->tryFind("actionBtn"))
        wireActionButton(*button);
    // Comes before the copy into `options_`, because a blurred backdrop changes `para`, and before
    // the screen is hidden below, because the shot needs it visible.
    addBackdrops(para);

    options_ = para;
    options_.io_event = para.io_event && !para.bk_bg;
    if (options_.anim_enable)
        playShowAction();

    // `leave` reverses both steps by the same two options, so these must not change while the
    // dialog is open.
    if (auto* screen = parentLayer()) {
        if (options_.pause_set)
            screen->pauseSet();
        if (options_.visible_set)
            screen->hide();
    }
}

void DialogPanel::closeOnClick(Node& button, Callback done)
{
    onClick(button, Feedback::throb, [this, &button, done = std::move(done)] {
        button.setTouchesEnabled(false);
        playCloseAction(done);
    });
}

void DialogPanel::wireActionButton(Node& button)
{
    // Runs a moment after the click. The button is enabled first, so that it can be pressed again
    // if `action_click` refuses; a dialog that began to close in the meantime is left alone.
    const auto decide = [this, &button] {
        button.setTouchesEnabled(true);
        if (closing_ || (options_.action_click && !options_.action_click()))
            return;
        playCloseAction(options_.action_func);
        button.setTouchesEnabled(false);
    };
    onClick(button, Feedback::throb, [&button, decide] {
        // Keeps a second click from queuing another decision during the wait.
        button.setTouchesEnabled(false);
        buttonAction(button, decide);
    });
}

void DialogPanel::addBackdrops(LayerPara& para)
{
    if (para.bur_bg) {
        addBlurredScreen();
        para.visible_set = para.indie_add = true;
    }
    if (para.bk_bg)
        add(create_shade(engine(), backdrop_opacity), {.z = -1});
    if (modal) {
        setTouchListener();
        onWheel([](const Wheel&) { return true; });
    }
}

void DialogPanel::addBlurredScreen()
{
    // A new shape of the window lays the screen below out anew; it is shot again as it now stands, shown for the shot,
    // on the scene that it was first shot on, which a pause has since covered.
    engine().followScreen(*this, [this, backdrop = Weak<Node>(), scene = Weak<Node>(engine().scene())]() mutable {
        // Null on the first shot, when the screen has not been hidden yet. Later it is the hidden
        // screen, which is shown for the shot and hidden again; one already visible is left as it
        // is.
        auto* below = backdrop && options_.visible_set ? parentLayer() : nullptr;
        if (below && below->visible())
            below = nullptr;
        if (backdrop)
            backdrop->removeFromParent();
        if (!scene)
            return;
        // The dialog must not appear in its own backdrop.
        const bool shown = visible();
        setVisible(false);
        if (below)
            below->setVisible(true);
        backdrop = add(blur_backGround(*scene), {.z = -1});
        if (below)
            below->setVisible(false);
        setVisible(shown);
    });
}

void DialogPanel::resetOpenFunc(Animation animation, std::optional<double> time)
{
    open_ = lasting(std::move(animation), time);
}

void DialogPanel::resetCloseFunc(Animation animation, std::optional<double> time)
{
    close_ = lasting(std::move(animation), time);
}

DialogPanel::Animation DialogPanel::timeline(std::string name, double seconds)
{
    return [this, name = std::move(name), seconds](Node&) {
        playTimeline(name);
        return seconds;
    };
}

double DialogPanel::growPanel(Node& panel)
{
    // Read before the panel is set to 0, as this is the scale it springs back to.
    const auto [x, y] = panel.scale();
    panel.setScale(0);
    panel.run(sequence(delay(hesitation),
                       easeElasticOut(scaleTo(spring_time, cutToHundredths(x), cutToHundredths(y)), spring_period)));
    return hesitation + spring_time;
}

double DialogPanel::shrinkPanel(Node& panel)
{
    panel.run(sequence(delay(hesitation), easeElasticIn(scaleTo(spring_time, 0), spring_period)));
    return hesitation + spring_time;
}

void DialogPanel::animatePanel(const Animation& animation, Callback done)
{
    auto& panel = *dialogPanel;
    panel.setTouchesEnabled(false);
    // A close that interrupts the opening cancels its pending end, which would otherwise enable
    // touches and run its `done` in the middle of the close.
    animating_.stop();
    // The call starts the animation and gives its length, 0.1 + 0.3 = 0.4 seconds for the default
    // ones.
    animating_ = after(animation(panel), [&panel, done = std::move(done)] {
        panel.setTouchesEnabled(true);
        if (done)
            done();
    });
}

void DialogPanel::playShowAction(Callback done)
{
    if (!dialogPanel)
        return;
    // Lets a dialog that was hidden but not released be shown and closed again.
    closing_ = false;
    onPlayShow();
    if (options_.io_event && parentLayer())
        parentLayer()->onDialogOpen(*this);
    if (options_.anim_enable)
        animatePanel(open_, std::move(done));
    else if (done)
        after(hesitation, std::move(done));
}

void DialogPanel::playCloseAction(Callback done, std::optional<double> delay)
{
    // A second close, say by a payment that ends just then, would tell the screen twice.
    if (!dialogPanel || std::exchange(closing_, true))
        return;
    onPlayClose();
    if (options_.io_event && parentLayer())
        parentLayer()->onDialogClose(*this);
    // Only a dialog in a chain has a successor to prepare for; its sheets are requested before the
    // closing animation starts.
    if (options_.auto_func)
        for (const auto& sheet : options_.successor_sheets)
            engine().resources().preloadSheet(sheet);

    if (!options_.anim_enable) {
        hide();
        if (done)
            after(delay.value_or(hesitation), std::move(done));
        return;
    }
    animatePanel(close_, [this, done = std::move(done), delay] {
        hide();
        if (options_.auto_release)
            destroy();
        // A delayed `done` waits on the scene, since the dialog may just have been destroyed.
        if (done && delay)
            scene().waitAction(done, *delay);
        else if (done)
            done();
    });
}

void DialogPanel::autoCloseOpen(std::string name, LayerPara para)
{
    // Must be called after `dialogInit`, which overwrites all of `options_`.
    options_.auto_open = thenOpen(std::move(name), std::move(para));
}

void DialogPanel::leave()
{
    if (auto* screen = parentLayer()) {
        if (options_.pause_set)
            screen->pauseUnset();
        if (options_.visible_set)
            screen->show();
        scheduleSuccessor();
    }
    onDestroy();
    // The follower is copied into the callback, which runs when this dialog may be gone and so
    // must not touch its members.
    if (const auto next = options_.auto_open)
        scene().waitAction([&scene = scene(), next] { scene.add(next->name, next->auto_para); });
}

void DialogPanel::scheduleSuccessor()
{
    // An explicit `auto_close_func` takes precedence, and the chain then ends here.
    if (options_.auto_close_func)
        scene().waitAction(options_.auto_close_func);
    else if (options_.auto_func)
        scene().waitAction(
            parentLayer()->guard([&game = game(), chooser = options_.auto_func, index = options_.auto_index] {
                autoOpenDialog(game, chooser, index + 1);
            }));
}

} // namespace zizovu
