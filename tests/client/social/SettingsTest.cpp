/*
 * Drives the settings dialog as a player would: renaming, choosing a head, uploading a photo, the
 * sound switches and the panels that open from it. Photos are built in memory, written to a
 * temporary folder and dropped on the game's phone, and the result is read back from the pictures
 * that the nodes show. Two tests hold the disk back to see what is on screen before a photo is
 * stored. The picture conversion is also tested alone, without a game.
 */
#include "desktop/HeadPicture.h"
#include "engine/render/Image.h"
#include "tests/client/social/Town.h"
#include "tests/support/HeldDisk.h"

#include <stb/stb_image_write.h>

namespace zizovu {
namespace {

using namespace std::string_literals;

/// A JPEG with a white top left quarter, and the note of a camera that was held that way.
std::string photoFile(int width, int height, char orientation = 1)
{
    std::vector<std::uint8_t> gray(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height / 2; ++y)
        std::fill_n(gray.begin() + std::ptrdiff_t{y} * width, width / 2, 255);
    // The callback appends to this string, because the encoder hands over its output in pieces.
    std::string file;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<char*>(data), size);
    };
    stbi_write_jpg_to_func(append, &file, width, height, 1, gray.data(), 80);
    // The note goes in after the two bytes that open a JPEG. The s suffix keeps the zero bytes, at
    // which a plain literal would end. The literal is split before Exif because E is a hex digit
    // and would be read as part of \x22.
    return file.insert(2, "\xff\xe1\0\x22"
                          "Exif\0\0II*\0\x08\0\0\0\1\0\x12\1\3\0\1\0\0\0"s +
                              orientation + std::string(7, 0));
}

class SettingsDialog : public Town {
protected:
    // The base class has started the server and stored its address before ann is built from it,
    // and ann exists before this body runs.
    SettingsDialog()
    {
        startOnMap(ann);
        ann.press("setButton");
    }

    // Returns what the field shows afterwards, not what was typed, so a refused name comes back as
    // the previous one.
    std::string rename(const std::string& name)
    {
        write(ann, name);
        ann.key(Key::enter);
        ann.seconds(0.2);
        return std::string(ann.node("input").shownText());
    }

    /// Row by row: the number of each head that the grid offers, and + for the upload tile.
    std::string grid()
    {
        // The key is the negated height, then x, so walking the map reads the cells from top to
        // bottom and from left to right.
        std::map<std::pair<float, float>, std::string> places;
        for (const auto& cell : ann.node("iconLayer/selectLayer").children())
            if (cell->visible() && !cell->children().empty()) {
                // The prefix has ten characters, so head_icon_04.png gives 04.
                const auto picture = cell->children().front()->shownPicture();
                places[{-cell->position().y, cell->position().x}] +=
                    picture.starts_with("head_icon_") ? picture.substr(10, 2) : "+";
            }
        std::string all;
        // An x below 65 means the first column, which starts a new row in the text.
        for (const auto& [place, shown] : places)
            all += (all.empty() ? "" : place.second < 65 ? " / " : " ") + shown;
        return all;
    }

    TestGame ann{resident("ann")};
    TempFolder photos;
};

TEST_F(SettingsDialog, ANameCountsOnceItIsConfirmedAndAccepted)
{
    EXPECT_EQ(ann.text("userID"), "我的ID:00000000001");
    EXPECT_LE(ann.box(ann.node("input")).right(), ann.box(ann.node("pencil")).origin.x) << "the name ends before it";
    // Empty, unchanged and too long names all leave the old one, but just the six characters raise
    // a toast.
    for (const auto* name : {"", "玩家1", "一二三四五六"})
        EXPECT_EQ(rename(name), "玩家1");
    EXPECT_EQ(ann.toasts(), Texts{"名字过长,不要超过5个字符."});
    // Pressing elsewhere without Enter drops the typed text. None of the attempts so far has
    // reached the server.
    write(ann, "没确认");
    ann.press("userID");
    EXPECT_EQ(ann.node("input").shownText(), "玩家1");
    EXPECT_EQ(sent(ann, "resetName"), 0);

    EXPECT_EQ(rename("一二三四五"), "一二三四五");
    EXPECT_EQ(rename("  "), "一二三四五");
    EXPECT_EQ(ann.toasts(), (Texts{"修改成功", "不能使用这个名字"}));
}

TEST_F(SettingsDialog, ADroppedPhotoBecomesAHeadThatAnotherPlayerSees)
{
    ann.press("iconLayer/icon");
    ann.press("head_04");
    EXPECT_EQ(ann.node("icon/head").shownPicture(), "head_icon_04.png");
    ann.press("iconLayer/icon");
    // The head in use, 04, is left out and 01 stands in its place. Once a photo is in use, 04
    // returns, 01 moves behind 11 and the upload tile starts a fifth row, which makes the
    // background 65 taller: 285 becomes 350.
    EXPECT_EQ(grid(), "02 03 / 01 05 06 / 07 08 09 / 10 11 +");
    EXPECT_EQ(ann.node("layerBG").size(), Size(215, 285));

    photos.write("letter.txt", "no picture");
    photos.write("me.jpg", photoFile(1600, 1200));
    ann.press("uploadBtn"); // Given up without an answer.
    for (const auto* file : {"letter.txt", "me.jpg"}) {
        // Runs before each drop, so the first pass covers the abandoned upload and the second
        // proves that the text file was not sent.
        EXPECT_EQ(sent(ann, "uploadIcon"), 0);
        ann.press("uploadBtn");
        ann.app().phone().onFileDropped(photos.path() / file);
        ann.seconds(1.2);
    }
    const std::string photo(ann.node("icon/head").shownPicture());
    EXPECT_THAT(photo, testing::MatchesRegex("1_[0-9]+\\.icon"));
    EXPECT_TRUE(ann.game().record.get_user_check(g_user_check_sjh));
    ann.press("iconLayer/icon");
    EXPECT_EQ(grid(), "02 03 / 04 05 06 / 07 08 09 / 10 11 01 / +");
    EXPECT_EQ(ann.node("layerBG").size(), Size(215, 350));

    ann.press("iconLayer/icon");
    ann.game().account.user_level_upload(1, 100, 1);
    rename("安安");
    TestGame bob(resident("bob"));
    bob.startBlank();
    // Held before the ranking opens, so bob cannot store ann's photo yet and sees a shipped head
    // in its place.
    HeldDisk disk(bob.game().files);
    bob.open("RankingPanel", 1);
    bob.secondsWithoutDisk(2);
    EXPECT_EQ(rowsOf(bob, "showList", {"nameLabel", "head"}), (Texts{"自己 head_icon_02.png", "安安 head_icon_01.png"}))
        << "the photo waits for the disk";
    EXPECT_TRUE(std::filesystem::is_empty(bob.game().temp_path));
    disk.release();
    bob.seconds(0.1);
    EXPECT_EQ(rowsOf(bob, "showList", {"nameLabel", "head"}), (Texts{"自己 head_icon_02.png", "安安 " + photo}));
}

TEST_F(SettingsDialog, APhotoIsKeptWhileTheGameGoesOnAndShowsOnceItIsOnTheDisk)
{
    photos.write("me.jpg", photoFile(64, 64));
    ann.press("iconLayer/icon");
    ann.press("uploadBtn");
    // The upload request goes out while the disk is held, but the dialog keeps the old head until
    // the file has been written.
    HeldDisk disk(ann.game().files);
    ann.app().phone().onFileDropped(photos.path() / "me.jpg");
    ann.secondsWithoutDisk(1.2);
    EXPECT_EQ(sent(ann, "uploadIcon"), 1);
    EXPECT_TRUE(std::filesystem::is_empty(ann.game().temp_path));
    EXPECT_EQ(ann.node("icon/head").shownPicture(), "head_icon_01.png") << "it waits for the disk";

    disk.release();
    ann.seconds(0.1);
    EXPECT_THAT(ann.node("icon/head").shownPicture(), testing::MatchesRegex("1_[0-9]+\\.icon"));
    EXPECT_FALSE(std::filesystem::is_empty(ann.game().temp_path));
}

TEST(HeadPicture, IsSmallSquareAndUpright)
{
    const TempFolder folder;
    // Where the stored top left corner belongs once the picture is turned upright, for
    // orientations 1 to 8. For example, 3 is half a turn and sends it to the bottom right.
    const Texts white_corner{"top left", "top right", "bottom right", "bottom left",
                             "top left", "top right", "bottom right", "bottom left"};
    for (char orientation = 1; orientation <= 8; ++orientation) {
        folder.write("photo", photoFile(300, 200, orientation));
        folder.write("head", makeHeadPicture(folder.path() / "photo").value_or(""));
        const auto head = decodeImage(folder.path() / "head");
        ASSERT_TRUE(head && head->width == 156 && head->height == 156);
        std::string found;
        // The samples lie 20 pixels in from the edges of the 156 wide picture, and 78 is its
        // middle. A larger y counts as top because the decoded rows run from the bottom up. A
        // second white corner would lengthen the text and fail the comparison.
        for (const int y : {20, 136})
            for (const int x : {20, 136})
                if (head->at(x, y).r > 128)
                    found += (y > 78 ? "top"s : "bottom"s) + (x > 78 ? " right" : " left");
        EXPECT_EQ(found, white_corner[orientation - 1]) << int{orientation};
    }
}

TEST_F(SettingsDialog, SwitchesFoldOutAndAboutAllLeadBack)
{
    ann.press("musicBtn");
    ann.press("effectBtn");
    ann.game().record.user_prop_change(6, 12);
    ann.press("aboutBtn", 1.5);
    EXPECT_EQ(ann.dialogs(), Texts{"AboutPanel"});
    EXPECT_THAT(ann.text("msgLabel_1"), testing::EndsWith("提供。"));
    ann.press("AboutPanel/closeBtn", 1.5);

    EXPECT_FALSE(ann.game().audio.getMusicEnable() || ann.game().audio.getEffectEnable());
    EXPECT_EQ(ann.node("musicBtn").shownPicture(), "switch_off.png");
    ann.press("more");
    EXPECT_EQ(ann.text("icon_06"), "x12");
    // The panel is asked for again 0.3 seconds after its close button, and the earlier closing
    // must not take it away.
    ann.press("infoPanel/closeBtn", 0.3);
    ann.press("more");
    EXPECT_TRUE(ann.shows("infoPanel"));
    ann.press("infoPanel/closeBtn");
    EXPECT_FALSE(ann.shows("infoPanel"));
    EXPECT_EQ(ann.dialogs(), Texts{"SetPanel"});
}

TEST_F(Town, TheBuildDecidesAboutPhotosAndNotices)
{
    TestGame carrier({.no_phone = true, .channel = "vorn"});
    carrier.open("AboutPanel");
    carrier.waitForDialog("AboutPanel");
    EXPECT_THAT(carrier.text("msgLabel_1"), testing::EndsWith("不承担任何法律责任。"));

    TestGame demo({.demo = true, .no_phone = true});
    demo.startAt("ServicePanel");
    EXPECT_FALSE(demo.shows("telNum"));
    demo.open("SetPanel");
    demo.waitForDialog("SetPanel");
    demo.press("aboutBtn");
    EXPECT_EQ(demo.toasts(), Texts{"暂无"});
    // Without a phone the shipped heads can still be chosen, but there is no upload tile.
    demo.press("iconLayer/icon");
    EXPECT_TRUE(demo.shows("head_02"));
    EXPECT_FALSE(demo.shows("uploadBtn"));
}

} // namespace
} // namespace zizovu
