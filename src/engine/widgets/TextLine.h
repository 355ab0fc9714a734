#pragma once

#include "engine/Events.h"

#include <string_view>

namespace zizovu {

/// One line of UTF-8 under edit, with a caret that always stands between characters.
class TextLine {
public:
    const std::string& text() const { return text_; }
    /// In bytes.
    std::size_t caret() const { return caret_; }

    /// In characters; 0 for no limit. What does not fit is not taken in.
    void setMaxLength(int length) { max_length_ = length; }
    /// At the caret. Line breaks, other control characters and broken UTF-8 are left out.
    void insert(std::string_view text);
    void replace(std::string_view text);
    /// False for a key that does not edit.
    bool press(Key key);

private:
    std::size_t beforeCaret() const;
    std::size_t afterCaret() const;

    std::string text_;
    std::size_t caret_ = 0;
    int max_length_ = 0;
};

} // namespace zizovu
