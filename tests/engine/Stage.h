#pragma once

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "tests/support/KeptLog.h"
#include "tests/support/TempFolder.h"

namespace zizovu {

/// An engine of 100 by 100 points over two empty folders, "update" and "game", and the shipped shaders.
class Stage : public testing::Test {
protected:
    Stage()
    {
        std::filesystem::create_directories(folder.path() / "update");
        std::filesystem::create_directories(folder.path() / "game/sheets");
        const auto shaders = SearchPath::shipped().findFile("shaders/normal_shader.vsh").value().parent_path();
        std::filesystem::create_directory_symlink(shaders, folder.path() / "game/shaders");
        engine.setFrameSize({100, 100});
        engine.setDesignSize({100, 100});
    }

    void step(int count = 1)
    {
        while (count-- > 0)
            engine.step();
    }

    void writeImage(const Path& name, int width, int height, const std::function<Image::Pixel(int x, int y)>& pixel)
    {
        auto image = Image::blank(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.at(x, y) = pixel(x, y);
        ASSERT_TRUE(savePng(log, image, folder.path() / name));
    }

    /// Pictures of 10 by 10 points: "red" above "blue", "frame" (green, with a white middle) and "half" (red on the
    /// left, clear on the right, and trimmed to its left).
    void writeSheet()
    {
        writeImage("game/sheets/bits.png", 48, 48, [](int x, int y) -> Image::Pixel {
            if (x < 24)
                return y >= 24 ? Image::Pixel{255, 0, 0, 255} : Image::Pixel{0, 0, 255, 255};
            if (y < 24)
                return x < 36 ? Image::Pixel{255, 0, 0, 255} : Image::Pixel{};
            const bool middle = x >= 32 && x < 40 && y >= 32 && y < 40;
            return middle ? Image::Pixel{255, 255, 255, 255} : Image::Pixel{0, 255, 0, 255};
        });
        folder.write("game/sheets/bits.json", R"({"scale": 2, "pictures": {
            "red": {"x": 2, "y": 2, "w": 20, "h": 20}, "blue": {"x": 2, "y": 26, "w": 20, "h": 20},
            "frame": {"x": 26, "y": 2, "w": 20, "h": 20, "slice": [4, 4, 4, 4]},
            "half": {"x": 26, "y": 26, "w": 20, "h": 20, "trim": [0, 0, 18, 20]}}})");
    }

    std::string takeErrors() { return std::exchange(log.errors, {}); }

    /// Makes "update" the folder of an update, as the game's own is. Only before anything is loaded.
    void markUpdate()
    {
        search_path = SearchPath({});
        search_path.add(folder.path() / "update", SearchPath::Origin::update);
        search_path.add(folder.path() / "game");
    }

    TempFolder folder;
    KeptLog log;
    SearchPath search_path{{folder.path() / "update", folder.path() / "game"}};
    Engine engine{log, search_path, 1};
    Node& scene = engine.scene();
};

} // namespace zizovu
