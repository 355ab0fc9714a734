#include "base/PlayArea.h"

#include "engine/Engine.h"

namespace zizovu {
namespace {

struct LandscapeFrame {
    Size frame;
    Size design;
};

constexpr LandscapeFrame landscape_frames[] = {
    {{800, 480}, {640, 1066}},  {{854, 480}, {640, 1136}},   {{960, 540}, {640, 1136}}, {{1136, 640}, {640, 1136}},
    {{1280, 720}, {640, 1136}}, {{1920, 1080}, {640, 1136}}, {{480, 320}, {640, 960}},  {{960, 640}, {640, 960}},
    {{1024, 768}, {768, 1024}}, {{2048, 1536}, {768, 1024}},
};

Vec2 playAreaOffset(const Engine& engine)
{
    return engine.designSize().centre() - winSize.centre();
}

} // namespace

Size designSizeFor(Size frame)
{
    for (const auto& landscape : landscape_frames)
        if (landscape.frame == frame)
            return landscape.design;
    if (frame.width * winSize.height < frame.height * winSize.width)
        return {winSize.width, frame.height * winSize.width / frame.width};
    return {frame.width * winSize.height / frame.height, winSize.height};
}

Vec2 get_offset_point(const Engine& engine, Vec2 point)
{
    return point + playAreaOffset(engine);
}

Vec2 get_reset_point(const Engine& engine, Vec2 point)
{
    return point - playAreaOffset(engine);
}

Rect fullScreen(const Engine& engine)
{
    return {get_reset_point(engine, {}), engine.designSize()};
}

} // namespace zizovu
