/*
 * Breaks text into lines and gives each character a pen position. layOutText() decodes and cleans
 * the text, breakLines() cuts it into views of the decoded characters, which must outlive them,
 * and place() measures the lines and sets the pens. Positions stay at the font's own size; scaling
 * is only reported, in `fit`.
 */
#include "engine/text/TextLayout.h"

#include <utf8cpp/utf8.h>

namespace zizovu {
namespace {

using Line = std::u32string_view;

constexpr Line never_first = U" ，。、；：？！）】》」』”’…—～％·,.;:?!)]}%";
constexpr Line never_last = U"（【《「『“‘([{￥¥$";
/// From here on characters are words of their own, with no blanks between them.
constexpr char32_t first_ideographic = 0x2e80;
constexpr float shrink_step = 0.95F;
constexpr float smallest_wrapped_fit = 0.3F;
/// Forgives the rounding of a width that was itself measured from the text.
constexpr float width_slack = 0.01F;

bool isDigit(char32_t code)
{
    return code >= U'0' && code <= U'9';
}

bool mayBreakBetween(char32_t before, char32_t after)
{
    // A blank is never first, so a run of blanks stays whole and the break falls after its last
    // one.
    if (never_first.find(after) != Line::npos || never_last.find(before) != Line::npos)
        return false;
    // A number keeps the unit or measure word that follows it: "120个", "15元".
    if (isDigit(before) && !isDigit(after) && after != U' ')
        return false;
    return before == U' ' || before >= first_ideographic || after >= first_ideographic;
}

/// How many characters of the paragraph go on its first line. A word wider than the line is cut.
std::size_t firstLineLength(Line paragraph, const Font& font, float width)
{
    std::size_t last_break = 0;
    float pen = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i]))
            last_break = i;
        pen += font.advance(paragraph[i]);
        // A blank may overhang, as breakLines() trims it. With advances of 10 and a width of 40,
        // "ab cde" overflows at the d and gives 3. At least one character is taken, or
        // breakLines() would never end.
        if (i > 0 && pen > width + width_slack && paragraph[i] != U' ')
            return last_break > 0 ? last_break : i;
    }
    return paragraph.size();
}

std::vector<Line> breakLines(Line text, const Font& font, float wrap_width)
{
    std::vector<Line> lines;
    // With `<=`, an empty text, or one that ends in a line feed, still yields an empty last line.
    for (std::size_t start = 0; start <= text.size();) {
        auto paragraph = text.substr(start, text.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        do {
            auto line = paragraph.substr(0, wrap_width > 0 ? firstLineLength(paragraph, font, wrap_width) : Line::npos);
            paragraph.remove_prefix(line.size());
            // Only wrapping trims trailing blanks; those before a line feed or the end stay and
            // count in the width.
            if (!paragraph.empty())
                line = line.substr(0, line.find_last_not_of(U' ') + 1);
            lines.push_back(line);
        } while (!paragraph.empty());
    }
    return lines;
}

TextLayout place(const std::vector<Line>& lines, const Font& font, float wrap_width, Align align)
{
    TextLayout layout{.size = {wrap_width, font.lineHeight() * lines.size()}, .lines = static_cast<int>(lines.size())};
    for (const auto line : lines)
        layout.size.width = std::max(layout.size.width, lineWidth(line, font));

    const float share_before = align == Align::left ? 0 : align == Align::centre ? 0.5F : 1;
    Vec2 pen{0, layout.size.height - font.lineHeight() / 2};
    for (const auto line : lines) {
        pen.x = (layout.size.width - lineWidth(line, font)) * share_before;
        for (const auto code : line) {
            layout.glyphs.push_back({code, pen});
            pen.x += font.advance(code);
        }
        pen.y -= font.lineHeight();
    }
    return layout;
}

float shareThatFits(float length, float limit)
{
    return limit > 0 && length > limit ? limit / length : 1;
}

} // namespace

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string codes;
    for (auto next = text.begin(); next != text.end();) {
        const auto invalid = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(codes));
        if (invalid == text.end())
            break;
        codes += U'\ufffd';
        // Skipping a single byte gives one replacement character for each bad byte.
        next = invalid + 1;
    }
    return codes;
}

float lineWidth(std::u32string_view line, const Font& font)
{
    float width = 0;
    for (const auto code : line)
        width += font.advance(code);
    return width;
}

TextLayout layOutText(std::string_view text, const Font& font, const TextStyle& style)
{
    auto codes = decodeUtf8(text);
    // This comes before control characters are erased, or tabs would vanish and join words.
    std::ranges::replace(codes, U'\t', U' ');
    std::erase_if(codes, [](char32_t code) { return code < U' ' && code != U'\n'; });

    // A wrapped text shrinks within its width, so smaller letters also mean fewer lines.
    float fit = 1;
    auto lines = breakLines(codes, font, style.wrap_width);
    // Lines are broken at the width before scaling: at fit 0.95, a wrap width of 200 breaks at
    // about 210. A `max_height` of 0 sets no limit. The last step can end just below the smallest
    // fit, at about 0.29.
    while (style.wrap_width > 0 && fit > smallest_wrapped_fit &&
           shareThatFits(font.lineHeight() * lines.size() * fit, style.max_height) < 1) {
        fit *= shrink_step;
        lines = breakLines(codes, font, style.wrap_width / fit);
    }
    auto layout = place(lines, font, style.wrap_width / fit, style.align);
    // Each share is taken from the unscaled size, so the smallest meets every limit: 0.95 from
    // wrapping and 0.8 from a width of 250 in 200 give 0.8.
    layout.fit = std::min(
        {fit, shareThatFits(layout.size.width, style.max_width), shareThatFits(layout.size.height, style.max_height)});
    return layout;
}

} // namespace zizovu
