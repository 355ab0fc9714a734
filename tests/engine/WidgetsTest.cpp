/*
 * Drives buttons, check boxes, lists, pages and text inputs with simulated fingers, keys and wheel
 * turns, then checks what they report, show and where they come to rest. Input goes straight to
 * the engine, and step() moves its time on, so the steps between two moves set the speed of a
 * gesture. Handlers append to one string, heard, which a test compares and may empty on the way.
 * World y grows upwards: a vertical list starts at the top of its view, and a finger moving up
 * scrolls it on.
 */
#include "engine/Label.h"
#include "engine/render/DrawList.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/TextInput.h"
#include "tests/engine/Stage.h"

namespace zizovu {
namespace {

class Widgets : public Stage {
protected:
    // The base is complete by now, so its folder and log can be used to write the pictures that
    // the tests load by name.
    Widgets() { writeSheet(); }

    /// Notes each phase as its first letter.
    void record(Node& node)
    {
        // The letters stand in the order of the TouchPhase values: 0 gives b and 3 gives c.
        // Reordering the enum would change what the tests hear.
        Widget::of(node).onTouch([this](Node&, TouchPhase phase) { heard += "bmec"[static_cast<int>(phase)]; });
    }

    // Leaves heard empty, so the next check sees just what came after this one.
    std::string takeHeard() { return std::exchange(heard, {}); }

    // Leaves the finger down, so a test can look at the state in mid-drag; the release is up to
    // the caller. A step precedes each move: y 20 to 80 in two steps gives moves to 50 and 80.
    // With no steps there is a press and no move.
    void pull(Vec2 from, Vec2 to, int steps)
    {
        input.touchDown(from);
        for (int done = 1; done <= steps; ++done) {
            step();
            input.touchMove(from + (to - from) * done / steps);
        }
    }

    // The pause counts engine steps between the last move and the release. With 0 the finger lifts
    // while still moving, which flings a list.
    void drag(Vec2 from, Vec2 to, int steps = 1, int pause = 0)
    {
        pull(from, to, steps);
        step(pause);
        input.touchUp(to);
    }

    void tap(Vec2 at) { drag(at, at, 0, 1); }

    /// Ten rows of 40 points that can be pressed, in a view of 100.
    ListView& makeList()
    {
        // Ten rows make 400 points of content, which leaves 300 to scroll.
        auto& list = scene.add<ListView>({}, Size{100, 100});
        for (int row = 0; row < 10; ++row)
            record(list.addRow(Size{100, 40}));
        return list;
    }

    Input& input = engine.input();
    std::string heard;
};

TEST_F(Widgets, AClickEndsInsideAnEnabledWidget)
{
    // Covers the whole scene, so a "!" tells of a tap that the image let through.
    auto& beneath = scene.add({}, Size{100, 100});
    Widget::of(beneath).onClick([&] { heard += "!"; });
    auto& image = scene.add<Sprite>({.at = {50, 50}, .size = {40, 40}}, "red.png");
    record(image);

    tap({50, 50});
    EXPECT_EQ(takeHeard(), "be");
    // The image spans 30 to 70, so x 90 is off it and the touch is cancelled instead of ended.
    drag({50, 50}, {90, 50});
    EXPECT_EQ(takeHeard(), "bmc");

    input.touchDown({69, 50});
    // At half scale the image spans 40 to 60: 69 was inside at the press and is outside at the
    // release.
    image.setScale(0.5);
    input.touchUp({69, 50});
    EXPECT_EQ(takeHeard(), "be") << "feedback that shrinks it must not lose the click";

    input.touchDown({50, 50});
    // A widget disabled under a finger cancels the touch, and the next tap passes through it to
    // the node beneath.
    Widget::of(image).setEnabled(false);
    input.touchUp({50, 50});
    tap({50, 50});
    EXPECT_EQ(takeHeard(), "bc!");
}

TEST_F(Widgets, AHandlerMayRemoveItsNode)
{
    auto& node = scene.add({}, Size{100, 100});
    // The node goes at the first phase, so the three moves and the release that follow must find
    // no handler to call.
    Widget::of(node).onTouch([&](Node& self, TouchPhase) {
        heard += "x";
        self.removeFromParent();
    });
    drag({5, 5}, {50, 50}, 3);
    EXPECT_EQ(heard, "x");
}

TEST_F(Widgets, ButtonsAndCheckBoxesShowTheirState)
{
    auto& button = scene.add<Button>({.at = {20, 20}}, "red.png");
    button.setPressedPicture(engine.resources().picture("blue.png"));
    input.touchDown({20, 20});
    EXPECT_EQ(button.shownPicture(), "blue.png");
    // The button spans 15 to 25, so the finger is now off it and the plain picture returns, though
    // the touch has not ended.
    input.touchMove({60, 60});
    EXPECT_EQ(button.shownPicture(), "red.png");

    button.setBright(false);
    EXPECT_TRUE(button.isGray());
    // Gray stands in for a missing dim picture, so setting one removes the gray even from a button
    // that is already dimmed.
    button.setDimPicture(engine.resources().picture("half.png"));
    EXPECT_FALSE(button.isGray());
    EXPECT_EQ(button.shownPicture(), "half.png");

    auto& box = scene.add<CheckBox>({.at = {80, 80}}, engine.resources().picture("frame.png"));
    tap({80, 80});
    // This one ends off the box. Counted as a click, it would undo the selection made by the tap.
    drag({80, 80}, {50, 50});
    EXPECT_TRUE(box.isSelected());
}

TEST_F(Widgets, ADragScrollsAndDoesNotClick)
{
    auto& list = makeList();
    // Five points are too few to scroll, so the row keeps the touch to its end.
    drag({50, 20}, {50, 25});
    EXPECT_EQ(takeHeard(), "bme");
    EXPECT_EQ(list.scrolledDistance(), 0);

    // The first move already covers 30 points, so the list takes the touch over and the row hears
    // a cancel and no move. The distance counts from the press: 80 - 20 = 60.
    drag({50, 20}, {50, 80}, 2, 10);
    EXPECT_EQ(takeHeard(), "bc");
    step(60);
    EXPECT_FLOAT_EQ(list.scrolledDistance(), 60) << "a finger that paused flings nothing";
}

TEST_F(Widgets, AFlingCoastsUntilATouchStopsItWithoutClicking)
{
    auto& list = makeList();
    // Four moves of 15 points, a step apart, and no pause. The finger accounts for 60 points;
    // whatever lies beyond is coasting.
    drag({50, 20}, {50, 80}, 4);
    step(5);
    const float caught = list.scrolledDistance();
    EXPECT_GT(caught, 100);

    // Drops what the row heard of the drag.
    takeHeard();
    // The press itself halts the list: a step runs while the finger is down, and the distance must
    // not change even then.
    tap({50, 50});
    step(30);
    EXPECT_EQ(takeHeard(), "bc");
    EXPECT_EQ(list.scrolledDistance(), caught);
}

TEST_F(Widgets, TheEndsGiveAndSpringBack)
{
    auto& list = makeList();
    // The list is at its start, so 80 points downwards pull it past its end. It follows by less
    // than the finger moves, and the finger stays down for the checks.
    pull({50, 90}, {50, 10}, 4);
    EXPECT_LT(list.scrolledDistance(), -10);
    EXPECT_GT(list.scrolledDistance(), -60);
    input.touchUp({50, 10});
    step(90);
    EXPECT_EQ(list.scrolledDistance(), 0);

    list.setBounce(false);
    pull({50, 90}, {50, 10}, 4);
    EXPECT_EQ(list.scrolledDistance(), 0);
}

TEST_F(Widgets, AListScrollsOnRequestAndClosesGaps)
{
    auto& list = makeList();
    // Both turns arrive before a step. They add up, 2 * 70 = 140, rather than the second starting
    // over from where the list stands.
    input.wheel({{50, 50}, {0, -1}});
    input.wheel({{50, 50}, {0, -1}});
    step(30);
    EXPECT_FLOAT_EQ(list.scrolledDistance(), 140);

    // At sixty steps a second, 0.2 seconds are twelve steps: the eleventh falls short and the
    // twelfth arrives exactly.
    list.scrollToEnd(0.2);
    step(11);
    EXPECT_LT(list.percent(), 100);
    step();
    EXPECT_EQ(list.percent(), 100);

    auto& row = *list.rows()[4];
    // Row 4 spans 160 to 200 from the top of the content, so centring it takes a distance of 130.
    ScrollView::bringIntoView(row);
    EXPECT_EQ(row.boundsInWorld().centre(), Vec2(50, 50));
    // The row's position is its lower left corner, which lands a quarter of the way up the view.
    list.scrollToNode(row, 0.25);
    EXPECT_FLOAT_EQ(row.worldPosition().y, 25);

    list.scrollToEnd();
    // Ten rows end at a distance of 300, nine at 260. The list has to move back for its last row
    // to rest on the lower edge.
    row.removeFromParent();
    step();
    EXPECT_EQ(list.innerSize().height, 360);
    EXPECT_EQ(list.rows().back()->boundsInWorld().origin, Vec2(0, 0));

    list.clear();
    // A narrow row is centred, (100 - 60) / 2 = 20, and content shorter than the view hangs from
    // the top, 100 - 30 = 70.
    auto& narrow = list.addRow(Size{60, 30});
    step();
    EXPECT_EQ(narrow.boundsInWorld().origin, Vec2(20, 70));
    auto& next = list.addRow(Size{100, 20});
    step();
    // A row that changes its size moves those after it: 100 - 50 - 20 = 30.
    narrow.setSize({60, 50});
    step();
    EXPECT_EQ(next.boundsInWorld().origin, Vec2(0, 30));
}

TEST_F(Widgets, RowsAddedTogetherAreLinedUpOnceWhenTheyAreFirstNeeded)
{
    constexpr int count = 20'000;
    // Each entry is one occasion that needs the rows in place, and meets a fresh list that has not
    // been laid out.
    const std::map<std::string, std::function<void(ListView&)>> needs{
        {"the step's end", [&](ListView&) { step(); }},
        {"a draw",
         [&](ListView&) {
             DrawList drawn;
             engine.record(drawn);
         }},
        {"a scroll", [](ListView& list) { list.scrollToEnd(); }},
        {"a look for a row", [](ListView& list) { ScrollView::bringIntoView(*list.rows().back()); }},
    };
    for (const auto& [need, meet] : needs) {
        auto& list = scene.add<ListView>({}, Size{100, 100});
        for (int row = 0; row < count; ++row)
            list.addRow(Size{100, 40});
        // Not one layout yet, where each row used to bring a layout of all that came before it.
        EXPECT_EQ(list.innerSize().height, 100) << need;
        meet(list);
        EXPECT_EQ(list.innerSize().height, 40 * count) << need;
        // The first row is the highest, at 799,960, and the last one sits at 0.
        EXPECT_EQ(list.rows()[0]->position().y, 40 * (count - 1)) << need;
        EXPECT_EQ(list.rows().back()->position().y, 0) << need;
        list.removeFromParent();
    }
}

/// A row that notes its number in a shared list whenever a frame draws it.
class NumberedRow : public Node {
public:
    NumberedRow(Engine& engine, Size size, int number, std::vector<int>& drawn)
        : Node(engine, size), number_(number), drawn_(drawn)
    {
    }

protected:
    // Puts nothing on the canvas; being called is what counts.
    void draw(Canvas& /*canvas*/, const Paint& /*paint*/) override { drawn_.push_back(number_); }

private:
    int number_;
    // The vector must outlive the row. Its order is the order of drawing.
    std::vector<int>& drawn_;
};

TEST_F(Widgets, ALongListDrawsAndTouchesOnlyTheRowsInSight)
{
    constexpr int count = 10'000;
    for (const auto axis : {Axis::vertical, Axis::horizontal}) {
        auto& list = scene.add<ListView>({}, Size{100, 100}, axis);
        std::vector<int> drawn;
        int tapped = -1;
        for (int number = 0; number < count; ++number) {
            auto& row = list.addRow<NumberedRow>(axis == Axis::vertical ? Size{100, 40} : Size{40, 100}, number, drawn);
            Widget::of(row).onClick([&tapped, number] { tapped = number; });
        }
        // Records without a step, so a scroll must show in the very next draw.
        const auto frame = [&] {
            drawn.clear();
            DrawList recorded;
            engine.record(recorded);
            return drawn;
        };
        // Rows of 40 in a view of 100: those in sight, and one beside them.
        EXPECT_EQ(frame(), (std::vector{0, 1, 2, 3}));
        // A distance of 820 shows 820 to 920, which is rows 20 to 22; 19 and 23 are their
        // neighbours.
        list.scrollToDistance(20 * 40 + 20);
        EXPECT_EQ(frame(), (std::vector{19, 20, 21, 22, 23}));
        // The middle of the view is at 820 + 50 = 870, within row 21, which spans 840 to 880.
        tap({50, 50});
        EXPECT_EQ(tapped, 21);
        list.scrollToEnd();
        EXPECT_EQ(frame(), (std::vector{count - 4, count - 3, count - 2, count - 1}));
        // The rows refer to drawn and tapped, which end with this turn of the loop, so the list
        // has to leave the scene first.
        list.removeFromParent();
        step();
    }
}

TEST_F(Widgets, RowsFromACountAreBuiltNearSightAndFilledAgainAsTheListScrolls)
{
    constexpr std::size_t count = 10'000;
    for (const auto axis : {Axis::vertical, Axis::horizontal}) {
        auto& list = scene.add<ListView>({}, Size{100, 100}, axis);
        int made = 0;
        std::string tapped;
        // The first callback makes a node, the second fills it for an index and may do so again
        // for another index later.
        list.showRows(
            count,
            [&] {
                ++made;
                auto row = std::make_unique<Node>(engine, axis == Axis::vertical ? Size{100, 40} : Size{40, 100});
                // The name is read at the click, as a node stands for different rows over time.
                // The capture binds the node itself, not the local pointer, which is gone after
                // the return.
                Widget::of(*row).onClick([&tapped, &row = *row] { tapped = row.name(); });
                return row;
            },
            [](Node& row, std::size_t index) { row.setName(std::to_string(index)); });
        const auto built = [&] {
            std::vector<int> indices;
            for (const auto& row : list.rows())
                indices.push_back(std::stoi(row->name()));
            return indices;
        };
        // Rows of 40 in a view of 100: those in sight, and two more on either side where there are any.
        EXPECT_EQ(built(), (std::vector{0, 1, 2, 3, 4, 5, 6, 7}));
        // A view of 100 touches at most four rows of 40, and two on either side make eight. Row 20
        // is the first in sight, so they run from 18 to 25.
        list.scrollToDistance(20 * 40 + 20);
        EXPECT_EQ(built(), (std::vector{18, 19, 20, 21, 22, 23, 24, 25}));
        tap({50, 50});
        EXPECT_EQ(tapped, "21");
        list.scrollToEnd();
        // The length covers rows that have no node: 10,000 * 40 - 100 = 399,900.
        EXPECT_EQ(list.scrolledDistance(), count * 40 - 100);
        EXPECT_EQ(built(), (std::vector{9992, 9993, 9994, 9995, 9996, 9997, 9998, 9999}));
        // The last row ends where the view does.
        EXPECT_EQ(list.rowAt(count - 1)->boundsInWorld().origin, axis == Axis::vertical ? Vec2(0, 0) : Vec2(60, 0));
        // Both scrolls reused the first eight nodes.
        EXPECT_EQ(made, 8);
        list.removeFromParent();
        step();
    }
}

TEST_F(Widgets, AnInputScrolledOutOfSightKeepsItsKeys)
{
    auto& list = scene.add<ListView>({}, Size{100, 100});
    auto& field = list.addRow<TextInput>(TextInputOptions{.size = {100, 30}});
    for (int row = 0; row < 100; ++row)
        list.addRow(Size{100, 40});
    step();
    // The field is the first row and spans 70 to 100.
    tap({50, 85});
    input.text({TextEvent::Kind::insert, "ab"});
    list.scrollToEnd();
    input.key({Key::backspace});
    EXPECT_EQ(field.text(), "a");
}

TEST_F(Widgets, PagesComeToRestOnAPage)
{
    auto& pages = scene.add<PageView>({}, Size{100, 100});
    for (int page = 0; page < 3; ++page)
        pages.addRow(pages.size());
    pages.onPageChanged([&](int page) { heard += std::to_string(page); });

    struct Swipe {
        float distance;
        int pause;
        int page;
    };
    // A finger that paused turns the page past the middle, so 30 stays and 60 turns. A moving one
    // turns it after 20 points in either direction, but not beyond the last page.
    for (const auto& [distance, pause, page] : {Swipe{30, 10, 0}, {60, 10, 1}, {20, 0, 2}, {60, 0, 2}, {-20, 0, 1}}) {
        drag({70, 50}, {70 - distance, 50}, 2, pause);
        step(30);
        EXPECT_EQ(pages.scrolledDistance(), page * 100) << distance;
    }
    // A page below the first is taken as the first. Swipes that stayed on their page reported
    // nothing, hence four digits for six moves.
    pages.scrollToPage(-4);
    EXPECT_EQ(heard, "1210");
}

TEST_F(Widgets, AnInputEditsWholeCharactersWithinItsLimit)
{
    using enum TextEvent::Kind;
    auto& field = scene.add<TextInput>({.at = {50, 50}}, TextInputOptions{.size = {100, 30}, .max_length = 5});
    field.onEnter([&] { heard += field.text(); });
    // No field has the focus yet, so nobody takes the text.
    EXPECT_FALSE(input.text({insert, "early"}));
    tap({50, 50});

    // The line break and the stray byte are dropped, which leaves "你a好" with the caret at its end.
    input.text({insert, "你a\n好\xff"});
    // Left and backspace remove the "a", home and erase the "你". The next backspace has nothing
    // before it, and the second right nothing after it.
    for (const auto key : {Key::left, Key::backspace, Key::home, Key::erase, Key::backspace, Key::right, Key::right})
        input.key({key});
    EXPECT_EQ(field.text(), "好");

    // While a text is being composed, backspace and enter belong to the composing: the field keeps
    // its text and onEnter() does not run.
    input.text({compose, "peng"});
    input.key({Key::backspace});
    input.key({Key::enter});
    EXPECT_EQ(field.text(), "好");
    // One character is there and five are the limit, so four of these five fit.
    input.text({insert, "朋友们再见"});
    input.key({Key::enter});
    EXPECT_EQ(heard, "好朋友们再");
    EXPECT_EQ(input.focus(), nullptr);

    tap({32, 50});
    input.key({Key::backspace});
    EXPECT_EQ(field.text(), "朋友们再") << "the caret goes where the finger is";
    input.text({replace, "x"});
    EXPECT_EQ(field.text(), "x");
    // The field spans 35 to 65 in height, so this tap is outside it and ends the editing.
    tap({50, 95});
    EXPECT_FALSE(field.isEditing());
}

TEST_F(Widgets, ALongInputSlidesByWholeCharactersAndKeepsTheCaretInView)
{
    using enum TextEvent::Kind;
    auto& field = scene.add<TextInput>({.at = {5, 50}, .anchor = {0, 0.5}}, TextInputOptions{.size = {90, 30}});
    // Looks the label up anew at each call by its text, as the field may hold other labels too.
    const auto& line = [&]() -> const Label& {
        for (const auto& child : field.children().front()->children())
            if (const auto* label = dynamic_cast<const Label*>(child.get()); label && label->text() == field.text())
                return *label;
        throw std::logic_error("no label shows the text");
    };
    const auto cutAtLeft = [&] {
        const float slid = -line().position().x;
        const std::string_view text = field.text();
        // Tries each prefix that ends between characters. Bytes of the form 10xxxxxx continue a
        // UTF-8 character, so for "一", three bytes long, 0 and 3 are tried. The end comes first in
        // the test because no byte may be read there.
        for (std::size_t end = 0; end <= text.size(); ++end)
            if ((end == text.size() || (text[end] & 0xC0) != 0x80) &&
                std::abs(line().widthOf(text.substr(0, end)) - slid) < 0.01)
                return false;
        return true;
    };
    // The field keeps 10 points free on either side of its text.
    const float room = 90 - 2 * 10;

    tap({50, 50});
    input.text({insert, "一二三"});
    EXPECT_EQ(line().position().x, 0) << "a text that fits stays put";
    // Wide and narrow characters alternate, so the slide cannot be a multiple of one width.
    for (const auto* more : {"四五", "x", "六七八九十", "ijkl"}) {
        input.text({insert, more});
        EXPECT_FALSE(cutAtLeft()) << field.text();
        EXPECT_LE(line().position().x + line().widthOf(field.text()), room) << "the caret stays in view";
    }
    input.key({Key::home});
    EXPECT_EQ(line().position().x, 0);
    // Nine of the fifteen characters, enough to carry the caret from the start past the right
    // edge.
    for (int step = 0; step < 9; ++step) {
        input.key({Key::right});
        EXPECT_FALSE(cutAtLeft()) << step;
    }
    input.key({Key::enter});
    EXPECT_EQ(line().position().x, 0) << "the whole start shows once the editing has ended";
}

} // namespace
} // namespace zizovu
