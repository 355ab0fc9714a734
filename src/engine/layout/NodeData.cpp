/*
 * Reads a node's keys into plain fields, derives its type and compares whole trees. LayoutReader
 * calls readValues once for each source of a node, the weakest first, so a reader here may find
 * values from an earlier source and must replace or clear them where the two conflict. type() is
 * worked out from the merged fields on each call, and can change while sources are still being
 * added.
 */
#include "engine/layout/NodeData.h"

#include "engine/DataReader.h"
#include "engine/animation/Skeleton.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zizovu {
namespace {

using Type = NodeData::Type;
using Screen = NodeData::Screen;
using Direction = NodeData::Direction;

// Accepts a name or a plain value. The spots are fractions of a size counted from the lower left
// corner, so "topLeft" is 0, 1. It is a template because "from" is a plain Vec2, while "anchor"
// and "pin" are optional. False means that the key is absent or did not convert.
template <class Into>
bool readSpot(DataReader& reader, std::string_view key, Into& into)
{
    const auto spot = reader.field(key);
    if (!spot)
        return false;
    if (!spot->value().is_string())
        return spot->to(into);
    return spot->toNamed<Vec2>(into, {{"center", {0.5, 0.5}},
                                      {"top", {0.5, 1}},
                                      {"bottom", {0.5, 0}},
                                      {"left", {0, 0.5}},
                                      {"right", {1, 0.5}},
                                      {"topLeft", {0, 1}},
                                      {"topRight", {1, 1}},
                                      {"bottomLeft", {0, 0}},
                                      {"bottomRight", {1, 0}}});
}

// Needs an entry for each Type, since typeName dereferences what it finds here without a check.
const DataReader::Names<Type> type_names{
    {"node", Type::node},           {"panel", Type::panel},   {"image", Type::image},
    {"label", Type::label},         {"button", Type::button}, {"checkBox", Type::check_box},
    {"progress", Type::progress},   {"scroll", Type::scroll}, {"list", Type::list},
    {"pages", Type::pages},         {"input", Type::input},   {"animation", Type::animation},
    {"particles", Type::particles}, {"layout", Type::layout},
};

std::string_view typeName(Type type)
{
    return std::ranges::find(type_names, type, &std::pair<std::string_view, Type>::second)->first;
}

/// The types of the named nodes at any depth, each name's in the order in which a search meets them.
void gatherTypes(const NodeData& node, std::map<std::string, std::vector<Type>>& types)
{
    if (!node.name.empty())
        types[node.name].push_back(node.type());
    for (const auto& child : node.children)
        gatherTypes(child, types);
}

void readIdentity(DataReader& reader, NodeData& node)
{
    reader.read("name", node.name);
    // Only a wish: type() puts an include above it.
    reader.readNamed<Type>("type", node.given_type, type_names);
}

/// Of two ways to give the place or the size, the one read later holds: a node's own over its look's.
void readPlace(DataReader& reader, NodeData& node)
{
    // An "at" from an earlier source would hide the offset, as the fit prefers "at" to "from" and
    // "offset". If a look says "at" and the node says "from", the look's "at" is dropped. "at"
    // itself is read after both, so within one source it wins.
    if (reader.read("offset", node.offset))
        node.at.reset();
    if (readSpot(reader, "from", node.from))
        node.at.reset();
    reader.read("at", node.at);
    readSpot(reader, "anchor", node.anchor);
    readSpot(reader, "pin", node.pin);

    // A new size must drop an earlier fill, because the fit lets a fill replace the size. The
    // reverse needs no reset, and a source with both ends up filling.
    if (reader.read("size", node.size))
        node.fill.reset();
    // Read into a local, so that the optional is set only when the key was really read.
    if (Vec2 margin; reader.readOneOrTwo("fill", margin))
        node.fill = margin;
    reader.read("fit", node.fit);
    reader.readNamed<Screen>("screen", node.screen,
                             {{"cover", Screen::cover},
                              {"stretch", Screen::stretch},
                              {"wide", Screen::wide},
                              {"tall", Screen::tall},
                              {"tallCover", Screen::tall_cover}});
}

void readAppearance(DataReader& reader, NodeData& node)
{
    reader.read("z", node.z);
    readPose(reader, node.pose);
    reader.read("visible", node.visible);
    reader.read("gray", node.gray);
    readBlend(reader, node.blend);
    reader.read("picture", node.picture);
    reader.read("tile", node.tile);
    reader.read("background", node.background);
    reader.read("backgroundOpacity", node.background_opacity);
    reader.read("clip", node.clip);
}

void readFontSize(const DataReader& field, float& into)
{
    constexpr float largest = 200;
    // Works on a copy, so that a number out of range leaves the earlier size alone: with 24 set,
    // 300 is reported and 24 stays, while 1 and 200 are still accepted.
    float size = into;
    if (field.to(size) && (size < 1 || size > largest))
        return field.report(fmt::format("expected 1 to {}", largest));
    into = size;
}

void readText(DataReader& reader, NodeData& node)
{
    auto& style = node.text_style;
    reader.read("text", node.text);
    reader.read("textOffset", node.text_offset);
    reader.read("font", style.font);
    if (const auto field = reader.field("fontSize"))
        readFontSize(*field, style.size);
    reader.read("textColor", style.color);
    if (const auto outline = reader.field("outline")) {
        // Lets a node remove the outline that its look has given it. Only the literal false does
        // so; any other value is read as an outline.
        if (outline->value() == false)
            style.outline.reset();
        else
            outline->to(style.outline);
    }
    reader.readNamed<Align>("align", style.align,
                            {{"left", Align::left}, {"center", Align::centre}, {"right", Align::right}});
    reader.read("wrap", style.wrap_width);
    reader.read("maxWidth", style.max_width);
    reader.read("maxHeight", style.max_height);
}

void readControls(DataReader& reader, NodeData& node)
{
    // Stays unset without the key, so that the builder can tell "not given" from false and leave
    // the widget as it is.
    reader.read("touch", node.touch);
    reader.read("enabled", node.enabled);
    reader.read("bright", node.bright);
    reader.read("pressed", node.pressed);
    reader.read("dim", node.dim);
    reader.read("mark", node.mark);
    reader.read("selected", node.selected);
    reader.read("percent", node.percent);
    reader.readNamed<Direction>("direction", node.direction,
                                {{"right", Direction::right},
                                 {"left", Direction::left},
                                 {"up", Direction::up},
                                 {"down", Direction::down},
                                 {"vertical", Direction::vertical},
                                 {"horizontal", Direction::horizontal}});
    reader.read("inner", node.inner);
    reader.read("bounce", node.bounce);
    reader.read("gap", node.gap);
    reader.read("padding", node.padding);
    reader.read("placeholder", node.placeholder);
    reader.read("placeholderColor", node.placeholder_color);
    reader.read("maxLength", node.max_length);
}

void readAnimation(DataReader& reader, NodeData& node)
{
    reader.read("animation", node.animation);
    reader.read("movement", node.movement);
    reader.read("speed", node.speed);
    reader.read("particles", node.particles);
    if (auto motion = reader.field("motion")) {
        // Starts afresh, so a motion replaces the one of an earlier source as a whole. It loops,
        // and no key here changes that.
        node.motion = Movement{.loop = true};
        motion->read("length", node.motion->length);
        // The track has no target name, because the motion is added for the node itself.
        if (const auto keys = motion->field("keys"))
            node.motion->tracks.push_back(Track::read("", *keys));
        motion->finish();
    }
    // Appended, so the timelines of an included file or a look are kept beside the node's own.
    for (const auto& timeline : reader.list("timelines"))
        node.timelines.push_back(Movement::read(timeline));
}

} // namespace

// The first match decides, from the strongest sign to the weakest. An include beats even a given
// type. A node with both picture and text is an image, and its text becomes a caption. For a panel
// it is enough that background or clip is set, whatever the value.
NodeData::Type NodeData::type() const
{
    if (includes)
        return Type::layout;
    if (given_type)
        return *given_type;
    if (!animation.empty())
        return Type::animation;
    if (!particles.empty())
        return Type::particles;
    if (picture)
        return Type::image;
    if (text)
        return Type::label;
    return background || clip ? Type::panel : Type::node;
}

void NodeData::readValues(DataReader& reader)
{
    // Each group has keys and fields of its own, so the order of the groups does not affect the
    // values.
    for (const auto read_some : {readIdentity, readPlace, readAppearance, readText, readControls, readAnimation})
        read_some(reader, *this);
}

std::optional<std::string> NodeData::unlike(const NodeData& shipped) const
{
    std::map<std::string, std::vector<Type>> own;
    std::map<std::string, std::vector<Type>> shipped_types;
    gatherTypes(*this, own);
    gatherTypes(shipped, shipped_types);
    for (const auto& [name, types] : shipped_types) {
        // A name that is absent here gets an empty list, and thus passes.
        const auto& own_types = own[name];
        // Compares only the pairs that both sides have, so missing or additional nodes are no
        // reason. If "ok" is button, label in the shipped layout and just image here, the first
        // pair differs and is the answer.
        for (std::size_t index = 0; index < std::min(types.size(), own_types.size()); ++index)
            if (own_types[index] != types[index])
                return fmt::format("its {} is of type {}, the shipped one's of type {}", name,
                                   typeName(own_types[index]), typeName(types[index]));
    }
    return std::nullopt;
}

NodeData NodeData::read(DataReader reader)
{
    // Marked as including, so that type() answers layout for the root whatever else it holds. The
    // size is a default that the file may replace.
    NodeData root{.includes = true, .size = play_area_size};
    LayoutReader().read(std::move(reader), root);
    return root;
}

} // namespace zizovu
