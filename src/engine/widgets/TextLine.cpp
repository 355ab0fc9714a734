/*
 * Keeps a UTF-8 string and a byte offset into it, the caret. New text comes in through insert(),
 * which filters it, so the string stays valid and the caret can step over whole characters without
 * checks.
 */
#include "engine/widgets/TextLine.h"

#include "core/Text.h"

#include <utf8cpp/utf8.h>

#include <limits>

namespace zizovu {
namespace {

// Also stands in for broken bytes in insert(), where isPrintable() then drops them.
constexpr char32_t rubout = 0x7f;

bool isPrintable(char32_t character)
{
    return character >= U' ' && character != rubout;
}

} // namespace

void TextLine::insert(std::string_view text)
{
    // With a limit of 5 and 3 characters present, inserting four takes the first two. Dropped
    // characters use up no room.
    int room = max_length_ > 0 ? max_length_ - text_size(text_) : std::numeric_limits<int>::max();
    std::string taken;
    for (const auto character : utf8::utf8to32(utf8::replace_invalid(text, rubout)))
        if (isPrintable(character) && room-- > 0)
            utf8::append(character, taken);
    text_.insert(caret_, taken);
    caret_ += taken.size();
}

void TextLine::replace(std::string_view text)
{
    // Emptied first, so the new text has the whole limit to itself.
    text_.clear();
    caret_ = 0;
    insert(text);
}

bool TextLine::press(Key key)
{
    switch (key) {
    case Key::backspace: {
        // The caret moves first, then the bytes it passed are erased: two for a two-byte
        // character, none at the start.
        const auto end = std::exchange(caret_, beforeCaret());
        text_.erase(caret_, end - caret_);
        return true;
    }
    case Key::erase:
        text_.erase(caret_, afterCaret() - caret_);
        return true;
    case Key::left:
        caret_ = beforeCaret();
        return true;
    case Key::right:
        caret_ = afterCaret();
        return true;
    case Key::home:
        caret_ = 0;
        return true;
    case Key::end:
        caret_ = text_.size();
        return true;
    default:
        return false;
    }
}

std::size_t TextLine::beforeCaret() const
{
    const auto* place = text_.data() + caret_;
    // At 0 there is nothing before the caret, and prior() would read in front of the buffer.
    if (caret_ > 0)
        utf8::unchecked::prior(place);
    return place - text_.data();
}

std::size_t TextLine::afterCaret() const
{
    const auto* place = text_.data() + caret_;
    if (caret_ < text_.size())
        utf8::unchecked::next(place);
    return place - text_.data();
}

} // namespace zizovu
