#pragma once

#include "client/common/Screen.h"

namespace zizovu {

/// The base of every dialog. A subclass builds its content in `create`, names its panel and calls `dialogInit`; the
/// panel's "msgText", "closeBtn" and "actionBtn" then work by themselves.
class DialogPanel : public Screen {
public:
    using Screen::Screen;

    /// The plain message dialog.
    bool create(LayerPara& para) override;

    /// `done` runs once the dialog has gone, or `delay` later, so it must not touch the dialog. Without animation the
    /// dialog only hides, and goes with its screen.
    void playCloseAction(Callback done = {}, std::optional<double> delay = {});
    /// Opens that dialog shortly after this one has gone.
    void autoCloseOpen(std::string name, LayerPara para = {});

protected:
    /// Starts an opening or closing and answers how many seconds it lasts.
    using Animation = std::function<double(Node& panel)>;

    /// Adds the layout and makes its node of that name the panel.
    Node& loadPanel(std::string_view layout, std::string_view panel);
    void dialogInit(LayerPara& para);
    void playShowAction(Callback done = {});

    /// Both come before `dialogInit`. A given `time` counts in place of the animation's answer.
    void resetOpenFunc(Animation animation, std::optional<double> time = {});
    void resetCloseFunc(Animation animation, std::optional<double> time = {});
    /// An animation that plays one of the layout's timelines.
    Animation timeline(std::string name, double seconds);

    /// Disables the button at its click and closes the dialog.
    void closeOnClick(Node& button, Callback done = {});
    /// No further dialog of the chain that opened this one will follow it.
    void endChain() { options_.auto_func = {}; }
    /// Whether the close has begun.
    bool isClosing() const { return closing_; }

    virtual void onPlayShow() {}
    virtual void onPlayClose() {}

    /// The node that is animated and holds the buttons.
    Node* dialogPanel = nullptr;
    /// Whether touches beside the dialog's own controls are kept from what lies beneath. Read by `dialogInit`.
    bool modal = true;

private:
    void leave() final;
    void wireActionButton(Node& button);
    void addBackdrops(LayerPara& para);
    void addBlurredScreen();
    void animatePanel(const Animation& animation, Callback done);
    void scheduleSuccessor();

    static double growPanel(Node& panel);
    static double shrinkPanel(Node& panel);

    LayerPara options_;
    Animation open_ = growPanel;
    Animation close_ = shrinkPanel;
    ActionHandle animating_;
    bool closing_ = false;
};

} // namespace zizovu
