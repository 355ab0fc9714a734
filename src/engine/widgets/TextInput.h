#pragma once

#include "engine/Sprite.h"
#include "engine/TextStyle.h"
#include "engine/widgets/TextLine.h"

namespace zizovu {

class Label;

struct TextInputOptions {
    Size size;
    std::string background; ///< A picture, or none.
    std::string placeholder;
    int max_length = 0; ///< In characters; 0 for no limit.
    float font_size = 20;
    Color color = black;
    std::optional<Color> placeholder_color; ///< By default a faint `color`.
    float padding = 10;
};

/// One line of text that the player edits after tapping it. Its name is "input" until it is given another.
class TextInput : public Sprite {
public:
    explicit TextInput(Engine& engine, const TextInputOptions& options = {});

    /// Without the input method's unfinished text.
    const std::string& text() const { return line_.text(); }
    void setText(std::string_view text);

    bool isEditing() const { return editing_; }
    void beginEditing();
    void endEditing();

    /// After each change that the player makes.
    void onChange(std::function<void()> handler) { on_change_ = std::move(handler); }
    /// When the enter key is pressed, just after it has ended the editing.
    void onEnter(std::function<void()> handler) { on_enter_ = std::move(handler); }
    /// However it ends: by the enter key, a touch elsewhere or losing the focus.
    void onEditingEnded(std::function<void()> handler) { on_editing_ended_ = std::move(handler); }

    std::string_view shownText() const override { return text(); }

protected:
    void resized() override { refresh(); }
    void tick() override;

private:
    void listen();
    void placeCaretNear(Vec2 world);
    bool takeKey(const KeyEvent& event);
    void takeText(const TextEvent& event);
    void edited(const std::string& before);
    float widthBeforeCaret() const;
    /// How far the line slides when it must slide at least that far: by whole characters, so that none is cut at the
    /// left edge.
    float wholeCharactersOver(float width) const;
    void refresh();

    float padding_;
    Node& window_;
    Label& placeholder_;
    Label& label_;
    Node& underline_;
    Node& caret_;

    TextLine line_;
    std::string composition_;
    bool editing_ = false;
    int blink_steps_ = 0;
    std::function<void()> on_change_;
    std::function<void()> on_enter_;
    std::function<void()> on_editing_ended_;
};

} // namespace zizovu
