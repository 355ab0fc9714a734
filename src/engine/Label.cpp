#include "engine/Label.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/text/TextLayout.h"

namespace zizovu {
namespace {

/// A label that keeps its scale for this long gets glyphs made for that scale.
constexpr double settling_seconds = 0.1;

} // namespace

Label::Label(Engine& engine, std::string text, TextStyle style)
    : Node(engine), text_(std::move(text)), layout_(std::make_unique<TextLayout>())
{
    setAnchor({0.5, 0.5});
    setStyle(std::move(style));
}

Label::~Label() = default;

void Label::setText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    layOut();
}

void Label::setStyle(TextStyle style)
{
    style_ = std::move(style);
    font_ = engine().resources().font(style_);
    layOut();
}

int Label::lineCount() const
{
    return layout_->lines;
}

float Label::widthOf(std::string_view text) const
{
    return lineWidth(decodeUtf8(text), *font_);
}

void Label::layOut()
{
    *layout_ = layOutText(text_, *font_, style_);
    quads_.clear();
    setSize({layout_->size.width * layout_->fit, layout_->size.height * layout_->fit});
    if (!std::ranges::all_of(layout_->glyphs, [this](const PlacedGlyph& glyph) { return font_->has(glyph.code); }))
        engine().log().missing(fmt::format("{}: a glyph of \"{}\"", style_.font, text_));
}

float Label::glyphDensity(float canvas_density, float scale)
{
    const bool first_time = last_scale_ == 0;
    if (std::exchange(last_scale_, scale) != scale)
        last_scale_since_ = engine().time();
    if (engine().time() - last_scale_since_ >= settling_seconds)
        return canvas_density * scale;
    return first_time ? canvas_density * std::max(scale, 1.0F) : std::max(canvas_density, quad_density_);
}

void Label::draw(Canvas& canvas, const Paint& paint)
{
    const float scale = Vec2{paint.transform.a, paint.transform.b}.length();
    const float reach = font_->lineHeight() / 2;
    const Rect with_outline{{-reach, -reach}, {size().width + 2 * reach, size().height + 2 * reach}};
    if (scale == 0 || !canvas.sees(with_outline, paint.transform))
        return;

    const float density = glyphDensity(canvas.density(), scale);
    if (std::exchange(quad_density_, density) != density || quads_.empty())
        quads_ = font_->quads(layout_->glyphs, density * layout_->fit);

    auto placed = paint.placed(Transform::of({}, 0, {layout_->fit, layout_->fit}));
    if (density == canvas.density() * scale && paint.transform.b == 0)
        placed.transform = canvas.snapped(placed.transform);
    const auto letters = placed.tinted(style_.color);
    const auto outline = placed.tinted(style_.outline.value_or(black));
    for (const auto& quad : quads_)
        canvas.draw(quad.picture, quad.area, quad.is_outline ? outline : letters);
}

} // namespace zizovu
