/*
 * Runs the drawer of chapter islands: it slides between closed_place and the origin, fills its
 * list on the first opening, and tells its Listener when it opens, closes or has a chapter chosen.
 * open builds the islands before refreshIslands and playUnlock, which both work on islands_. Taps
 * are ignored while slide_ runs, so opened and closed are reported in turn, as the counting in
 * LevelMenu::giveWay and comeBack needs.
 */
#include "client/map/ChapterSelector.h"

#include "client/common/RedDot.h"
#include "client/common/Screen.h"
#include "client/map/LevelNode.h"
#include "client/map/MapMemory.h"
#include "engine/render/Texture.h"
#include "engine/widgets/ScrollView.h"

namespace zizovu {
namespace {

constexpr Vec2 closed_place{350, 0};
constexpr double slide_time = 0.3;
constexpr int closed_z = 3;
constexpr int open_z = 6;
constexpr Color locked_tint = rgb(0x9aa3c4);

} // namespace

// Adds up the stars won and the stars to be won in one chapter; a level without a record counts as
// a default LevelRecode but still adds max_stars to the total.
SceneStars user_scene_star(const Game& game, int scene_id)
{
    SceneStars stars;
    for (const auto& level : game.levels.level_list()) {
        if (level.scene_id != scene_id)
            continue;
        stars.earned += game.record.user_get_level_recode(level.level_id).value_or(LevelRecode{}).star;
        stars.total += max_stars;
    }
    return stars;
}

ChapterSelector::ChapterSelector(Engine& engine, Game& game, Listener listener)
    : Layout(engine, "qvui_select"), game_(game), listener_(std::move(listener)), openBtn_(find("openBtn")),
      panel_(find("BGPanel")), itemView_(find<ScrollView>("itemView"))
{
    setPosition(closed_place);
    showOpen(false);
    panel_.setVisible(false);

    onClick(game, openBtn_, Feedback::press, [this] {
        if (!slide_.running())
            is_open_ ? close() : open();
    });
    openBtn_.find("btnBG").run(forever(
        sequence(delay(1.5), scaleTo(0.1, 1), scaleTo(0.1, 1.1, 0.9), scaleTo(0.1, 0.9, 1.1), scaleTo(0.1, 1))));
}

void ChapterSelector::addIslands()
{
    // The islands' sheet is decoded only once the drawer first opens. The list shows once it is, rather than hold up
    // a frame while it is, and at the latest when the drawer is half out.
    auto& list = itemView_.content().add<Layout>({}, "qvui_selectList");
    list.setVisible(false);
    itemView_.setInnerSize(list.size());
    itemView_.scrollToEnd();
    // Takes islands_wait_ by reference because the handle is assigned only below. Either the sheet
    // check or the timer may call this first, and the check is stopped then.
    const auto show = [&list, &waits = islands_wait_] {
        list.setVisible(true);
        waits.stop();
    };
    islands_wait_ = list.run(everyStep([show, sheet = engine().resources().preloadSheet("islands.plist")] {
        if (!sheet || !sheet->decoding())
            show();
    }));
    list.after(slide_time / 2, show);

    const int reached = game_.levels.get_level_scene_id(game_.record.user_get_level());
    // Ends at the first number without a node, so the names must run on from scene_01 without a
    // gap.
    for (int scene_id = 1; auto* item = list.tryFind(fmt::sprintf("scene_%02d", scene_id)); ++scene_id) {
        islands_.push_back(item);
        if (scene_id == reached)
            addGlow(*item, 1.5);
        onClick(game_, item->find("island"), Feedback::press, [this, scene_id] {
            // Read at the time of the tap, so a handler that is set up once follows what
            // refreshIslands last stored.
            if (scene_id > open_chapters_ || slide_.running())
                return;
            listener_.chosen(scene_id);
            close();
        });
    }
}

void ChapterSelector::updateBadge()
{
    setWarnEnable(openBtn_, MapMemory::of(game_).new_scene.has_value(), {5, 110});
}

void ChapterSelector::open()
{
    if (islands_.empty())
        addIslands();
    slide_ = run(easeBackInOut(moveTo(slide_time, {})));
    panel_.setVisible(true);
    showOpen(true);
    listener_.opened();
    refreshIslands();
    playUnlock();
}

void ChapterSelector::close()
{
    // The panel is hidden only at the end of the slide, so it stays in sight on the way out.
    slide_ = run(sequence(easeBackInOut(moveTo(slide_time, closed_place)), call([this] { panel_.setVisible(false); })));
    showOpen(false);
    listener_.closed();
}

void ChapterSelector::showOpen(bool open)
{
    is_open_ = open;
    setZ(open ? open_z : closed_z);
    find("touchLayer").setVisible(open);
    openBtn_.find("imgClose").setVisible(open);
    openBtn_.find("imgOpen").setVisible(!open);
}

void ChapterSelector::refreshIslands()
{
    open_chapters_ = game_.levels.get_scene_count(game_.record.user_get_level()).reached;
    for (int scene_id = 1; auto* item : islands_) {
        // Must come before the next line, which raises scene_id. With 3 chapters reached, 1 to 3
        // are open and 4 is locked.
        const bool locked = scene_id > open_chapters_;
        const auto [earned, total] = user_scene_star(game_, scene_id++);
        item->find("lock").setVisible(locked);
        item->find("picture").setColor(locked ? locked_tint : white);
        item->find("chapterName").setGray(locked);
        item->find("star").setVisible(!locked);
        item->find<Label>("starNum").setText(fmt::format("{}/{}", earned, total));
    }
}

void ChapterSelector::playUnlock()
{
    auto& mark = MapMemory::of(game_).new_scene;
    if (!mark || *mark < 1 || *mark > std::ssize(islands_))
        return;
    // Takes the mark and empties it, so the animation plays once and updateBadge finds none left.
    // A mark of 3 picks islands_[2].
    auto& item = *islands_[*std::exchange(mark, {}) - 1];
    itemView_.scrollToNode(item);
    item.add<Armature>({.at = item.size().centre(), .z = 4, .name = "unlock"}, "kaisuo1.ExportJson", "kaisuo1")
        .removeWhenDone();
}

} // namespace zizovu
