#pragma once

#include "engine/Node.h"
#include "engine/TextStyle.h"

namespace zizovu {

class Font;
struct GlyphQuad;
struct TextLayout;

/// A text in the system font or a bitmap font, anchored at its centre. Its size follows its text. The node's colour
/// tints letters and outline alike; the style holds the colour of each.
class Label : public Node {
public:
    explicit Label(Engine& engine, std::string text = {}, TextStyle style = {});
    ~Label() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setText(long long number) { setText(std::to_string(number)); }
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setTextColor(Color color) { style_.color = color; }

    int lineCount() const;
    /// How wide `text` would be on one line in this label's font, unshrunk: for placing a caret.
    float widthOf(std::string_view text) const;

    std::string_view shownText() const override { return text_; }

protected:
    void draw(Canvas& canvas, const Paint& paint) override;

private:
    void layOut();
    float glyphDensity(float canvas_density, float scale);

    std::string text_;
    TextStyle style_;
    std::shared_ptr<const Font> font_;
    std::unique_ptr<TextLayout> layout_;
    std::vector<GlyphQuad> quads_;
    float quad_density_ = 0; ///< The pixels per point that the quads were made for.
    float last_scale_ = 0;
    double last_scale_since_ = 0;
};

} // namespace zizovu
