/*
 * Edits one line of text behind a clipping window. Touches, keys and typed text change line_ or
 * composition_, and refresh() then lays out the label, placeholder, caret and underline from them.
 * Committed text lives in line_, while the input method's unfinished text is only spliced into the
 * label for show. Player edits pass through edited(), which tells the change handler.
 */
#include "engine/widgets/TextInput.h"

#include "engine/Clip.h"
#include "engine/ColorLayer.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/widgets/Widget.h"

namespace zizovu {
namespace {

constexpr Vec2 left_middle{0, 0.5};
constexpr float stroke = 2; ///< Of the caret and the underline.
constexpr float faint = 110;
constexpr int blink_half_period = steps_per_second / 2;

Label& addLine(Node& parent, std::string text, float size, Color color)
{
    return parent.add<Label>({.anchor = left_middle}, std::move(text), TextStyle{.size = size, .color = color});
}

} // namespace

TextInput::TextInput(Engine& engine, const TextInputOptions& options)
    : Sprite(engine), padding_(options.padding), window_(add<ClipRect>()),
      placeholder_(
          addLine(window_, options.placeholder, options.font_size, options.placeholder_color.value_or(options.color))),
      label_(addLine(window_, "", options.font_size, options.color)),
      underline_(window_.add<ColorLayer>({}, Size{}, options.color)),
      caret_(window_.add<ColorLayer>({.anchor = left_middle}, Size{stroke, options.font_size * 1.15}, options.color))
{
    setName("input");
    setPicture(options.background);
    // Without a given size the sprite keeps the one it has at this point.
    if (options.size != Size{})
        setSize(options.size);
    if (!options.placeholder_color)
        placeholder_.setOpacity(faint);
    line_.setMaxLength(options.max_length);
    listen();
    refresh();
}

void TextInput::listen()
{
    Widget::of(*this).setControl({.react = [this](const Touch& touch) {
        if (touch.phase != TouchPhase::ended)
            return;
        placeCaretNear(touch.at);
        beginEditing();
    }});
    // A second node hears touches outside the input, since the widget above holds this node's own
    // listener. Answering false leaves the touch to others.
    add().onTouch({.began = [this](Touch& touch) {
        if (!contains(touch.at))
            endEditing();
        return false;
    }});
    onKey([this](const KeyEvent& event) { return takeKey(event); });
    onText([this](const TextEvent& event) { takeText(event); });
}

// Puts the caret at the end. It bypasses edited(), so a change handler may call this without being
// called again.
void TextInput::setText(std::string_view text)
{
    line_.replace(text);
    composition_.clear();
    refresh();
}

void TextInput::beginEditing()
{
    editing_ = true;
    engine().input().setFocus(this);
    setTicking(true);
    refresh();
}

void TextInput::endEditing()
{
    // A repeated call stops here, so the handler runs once for each editing.
    if (!std::exchange(editing_, false))
        return;
    // Focus that has already gone to another holder is left there.
    if (auto& input = engine().input(); input.focus() == this || !input.focus())
        input.setFocus(nullptr);
    setTicking(false);
    composition_.clear();
    refresh();
    if (on_editing_ended_)
        on_editing_ended_();
}

void TextInput::tick()
{
    // With a half period of 30, steps 1 to 29 show the caret and 30 to 59 hide it.
    caret_.setVisible(++blink_steps_ / blink_half_period % 2 == 0);
    if (engine().input().focus() != this)
        endEditing();
}

// Walks left from the end until a character's middle lies left of the point. With two characters
// 10 wide and x = 14, the middle at 15 is passed, the one at 5 stops the walk, and the caret goes
// back to 10.
void TextInput::placeCaretNear(Vec2 world)
{
    const float x = label_.toLocal(world).x;
    line_.press(Key::end);
    while (line_.caret() > 0) {
        const float right = widthBeforeCaret();
        line_.press(Key::left);
        if (x > (widthBeforeCaret() + right) / 2) {
            line_.press(Key::right);
            return;
        }
    }
}

bool TextInput::takeKey(const KeyEvent& event)
{
    if (!editing_ || event.key == Key::back)
        return false;
    // While it composes, the keys are the input method's.
    if (!event.pressed || !composition_.empty())
        return true;

    // The copy is needed because press() changes the text in place. Arrow keys count as pressed
    // too, so edited() compares the two.
    if (const auto before = text(); line_.press(event.key)) {
        edited(before);
    } else if (event.key == Key::enter) {
        endEditing();
        if (on_enter_)
            on_enter_();
    }
    return true;
}

void TextInput::takeText(const TextEvent& event)
{
    const auto before = text();
    composition_ = event.kind == TextEvent::Kind::compose ? event.text : "";
    if (event.kind == TextEvent::Kind::insert)
        line_.insert(event.text);
    else if (event.kind == TextEvent::Kind::replace)
        line_.replace(event.text);
    edited(before);
}

void TextInput::edited(const std::string& before)
{
    refresh();
    if (text() != before && on_change_)
        on_change_();
}

float TextInput::widthBeforeCaret() const
{
    return label_.widthOf(std::string_view(text()).substr(0, line_.caret()));
}

float TextInput::wholeCharactersOver(float width) const
{
    const std::string_view shown = label_.text();
    if (width <= 0)
        return 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so no prefix is measured up to one.
    // With characters 10 wide, a width of 25 gives 30.
    for (std::size_t end = 1; end < shown.size(); ++end)
        if ((shown[end] & 0xC0) != 0x80)
            if (const float before = label_.widthOf(shown.substr(0, end)); before >= width)
                return before;
    return label_.widthOf(shown);
}

void TextInput::refresh()
{
    // At least one stroke wide, so that room below is not negative and the bounds of the clamp
    // stay in order.
    const Size window{std::max(size().width - 2 * padding_, stroke), size().height};
    window_.apply({.at = Vec2{padding_, 0}, .size = window});
    label_.setText(std::string(text()).insert(line_.caret(), composition_));

    // The line slides only as far as keeps the caret in view and leaves no gap at the right.
    const float room = window.width - stroke;
    const float composed = label_.widthOf(composition_);
    const float caret = widthBeforeCaret() + composed;
    const float slid = std::max(label_.position().x, room - label_.widthOf(label_.text()));
    const float start = editing_ ? -wholeCharactersOver(-std::min(std::clamp(slid, -caret, room - caret), 0.F)) : 0;

    const float middle = window.height / 2;
    label_.setPosition({start, middle});
    placeholder_.apply({.at = Vec2{0, middle}, .visible = label_.text().empty()});
    caret_.apply({.at = Vec2{start + caret, middle}, .visible = editing_});
    underline_.apply({.at = Vec2{start + caret - composed, middle - caret_.size().height / 2 - stroke},
                      .size = Size{composed, stroke}});
    // Starts the blink afresh, so the caret stays visible just after an edit.
    blink_steps_ = 0;
}

} // namespace zizovu
