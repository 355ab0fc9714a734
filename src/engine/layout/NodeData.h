#pragma once

#include "engine/Paint.h"
#include "engine/TextStyle.h"
#include "engine/animation/Movement.h"

namespace zizovu {

/// A node of a layout file, with its looks and its included file merged in; docs/resources.md explains the keys.
struct NodeData {
    enum class Type {
        node,
        panel,
        image,
        label,
        button,
        check_box,
        progress,
        scroll,
        list,
        pages,
        input,
        animation,
        particles,
        layout,
    };
    enum class Screen { cover, stretch, wide, tall, tall_cover };
    enum class Direction { right, left, up, down, vertical, horizontal };

    std::string name;
    std::optional<Type> given_type;
    bool includes = false;

    std::optional<Vec2> at;
    Vec2 offset;
    Vec2 from{0.5, 0.5};
    std::optional<Vec2> anchor;
    std::optional<Size> size;
    std::optional<Vec2> fill;
    std::optional<Size> fit;
    std::optional<Vec2> pin;
    std::optional<Screen> screen;

    int z = 0;
    Pose pose; ///< Without its position.
    bool visible = true;
    bool gray = false;
    Blend blend = Blend::normal;
    std::optional<Picture> picture;
    bool tile = false;
    std::optional<Color> background;
    float background_opacity = opaque;
    std::optional<bool> clip;

    std::optional<std::string> text;
    TextStyle text_style;
    Vec2 text_offset;

    std::optional<bool> touch;
    bool enabled = true;
    bool bright = true;
    Picture pressed;
    Picture dim;
    Picture mark;
    bool selected = false;
    float percent = 100;
    std::optional<Direction> direction;
    Size inner;
    bool bounce = true;
    float gap = 0;
    std::optional<float> padding;
    std::string placeholder;
    std::optional<Color> placeholder_color;
    int max_length = 0;

    std::string animation;
    std::string movement;
    float speed = 1;
    std::string particles;

    std::optional<Movement> motion; ///< With one track.
    std::vector<Movement> timelines;
    std::vector<NodeData> children;

    Type type() const;
    /// Takes over the keys that hold plain values: all but "look", "include" and "children".
    void readValues(DataReader& reader);

    /// Why this, from an update, cannot stand for the shipped layout: a node that the code looks up by name and finds
    /// as another type than it asks for.
    std::optional<std::string> unlike(const NodeData& shipped) const;

    /// The root of a layout file.
    static NodeData read(DataReader reader);
};

} // namespace zizovu
