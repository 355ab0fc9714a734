/*
 * Runs the real bake program on small SVG sheets in a temporary folder, then looks at what it
 * wrote or what it complained of. The good sheet is read back through the engine's own Resources,
 * so the program and the loader are tested against each other. The fixture's bake call writes the
 * sources, and the search path reads the results from the same folder.
 */
#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "tests/support/KeptLog.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace zizovu {
namespace {

using testing::HasSubstr;

class Bake : public testing::Test {
protected:
    /// Answers what the program complained of.
    std::string bake(const std::string& pictures)
    {
        folder.write("shared.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><defs>
            <rect id="square" width="10" height="10" fill="#f00"/></defs></svg>)");
        folder.write("sheet.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"
            xmlns:xi="http://www.w3.org/2001/XInclude"><xi:include href="shared.svg"/>)" +
                                      pictures + "</svg>");
        // Does nothing when the folder exists, so one test can bake repeatedly.
        std::filesystem::create_directory(folder.path() / "sheets");
        // The bake program is expected beside the running test program.
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("bake");
        const auto command =
            fmt::format("cd '{}' && '{}' sheet.svg sheets/out 2>said", folder.path().string(), program.string());
        return std::system(command.c_str()) == 0 ? "" : search_path.read("said").value();
    }

    TempFolder folder;
    // Built from folder's path, so it has to be declared after folder.
    SearchPath search_path{{folder.path()}};
};

TEST_F(Bake, PicturesComeOutAloneAtTwiceTheirSizeWithRepeatedEdges)
{
    // The first two pictures overlap on the sheet, so a trace of one in the other would show.
    ASSERT_EQ(bake(R"(<svg id="red" x="5" y="5" width="10" height="10" data-slice="1 2 3 4"><use href="#square"/></svg>
        <svg id="top" x="5" y="5" width="10" height="6"><rect width="10" height="3" fill="#00f"/></svg>
        <svg id="dot" x="20" y="20" width="15" height="15"><rect x="10" y="4" width="2" height="2" fill="#0f0"/></svg>)"),
              "");
    EXPECT_THAT(search_path.read("sheets/out.d").value(), HasSubstr("shared.svg"));

    KeptLog log;
    Resources resources(log, search_path);
    const auto red = resources.picture("red.png");
    const auto top = resources.picture("top.png");
    EXPECT_EQ(top.size, Size(10, 6));
    EXPECT_EQ(top.texels.size, Size(20, 12));
    // The second inset is the top one, unlike in CSS, and it is not doubled with the texels.
    EXPECT_EQ(red.slice.value().top, 2);
    // Drawn only where it is not clear, with a margin for the filter on its smaller mipmaps.
    const auto dot = resources.picture("dot.png");
    EXPECT_EQ(red.visible, std::nullopt);
    // The dot covers texels 20 to 24 across and, counted from the bottom, 18 to 22 up. A margin of
    // 8 gives 12 to 32, cut to 30 at the picture's edge, and 10 to 30.
    EXPECT_EQ(dot.visible, (Rect{dot.texels.origin + Vec2{12, 10}, {18, 20}}));

    auto image = decodeImage(folder.path() / "sheets/out.png").value();
    const auto pixel = [&](const Picture& picture, int x, int y) {
        return image.at(static_cast<int>(picture.texels.origin.x) + x, static_cast<int>(picture.texels.origin.y) + y);
    };
    EXPECT_EQ(pixel(red, 10, 19), (Image::Pixel{255, 0, 0, 255}));
    // One texel outside the picture repeats its corner.
    EXPECT_EQ(pixel(red, -1, -1), (Image::Pixel{255, 0, 0, 255}));
    // Rows count upward, so 11 is the top row, in the blue half, and 0 the clear bottom one.
    EXPECT_EQ(pixel(top, 10, 11), (Image::Pixel{0, 0, 255, 255}));
    EXPECT_EQ(pixel(top, 10, 0), Image::Pixel{});
}

TEST_F(Bake, RefusesAFaultySheetAndSaysWhy)
{
    for (const auto& [pictures, complaint] : std::map<std::string, std::string>{
             {R"(<svg id="a" width="10"/>)", "line 2: a picture needs"},
             {R"(<svg id="a" width="9" height="9" data-slice="1 2"/>)", "one inset or four"},
             {R"(<svg id="a" width="900" height="900"/><svg id="b" width="900" height="900"/>)", "do not fit"},
             {R"(<xi:include href="absent.svg"/>)", "absent.svg"},
             {"<g>", "sheet.svg"},
         })
        EXPECT_THAT(bake(pictures), HasSubstr(complaint));
}

} // namespace
} // namespace zizovu
