/*
 * Shows a level's scores on two tabs, friends and world, with a mascot and the player's pet
 * sliding in beside them. Each tab is set up on its first visit: a cached list is drawn at once,
 * otherwise one is requested and drawn when it arrives. The figures' nodes exist from the start so
 * that they can slide, while their pictures are filled in once decoded. Closing slides everything
 * out again, and destruction cancels the level's requests.
 */
#include "client/social/RankingPanel.h"

#include "client/common/Navigation.h"
#include "client/common/PetSprites.h"
#include "client/common/PlayerRow.h"
#include "engine/render/Texture.h"
#include "engine/widgets/ListView.h"

namespace zizovu {
namespace {

constexpr int friend_ranking_tab = 1;
constexpr int world_ranking_tab = 2;
constexpr double slide_time = 0.8;
constexpr float pet_rise = 320;
constexpr int podium_places = 3;

/// The layout has a pair of tab pictures for each page; the pair that ends in `shown` becomes its tab buttons.
void chooseTabPictures(Node& panel, std::string_view shown, std::string_view hidden)
{
    for (const auto* tab : {"tag_01", "tag_02"}) {
        // The chosen picture takes the plain name, such as tag_01 from tag_01_f, because both
        // pages load the same layout.
        panel.find(fmt::format("{}_{}", tab, shown)).apply({.name = tab, .visible = true});
        panel.find(fmt::format("{}_{}", tab, hidden)).setVisible(false);
    }
}

/// A short list stands in the middle of the panel, and vacant places fill it up.
void showPodium(Layout& layout, ListView& showList)
{
    showList.setSpacing(2, 25);
    // With one row, the vacancies for places 2 and 3 appear; with three rows the loop does not
    // run.
    for (auto place = std::ssize(showList.rows()) + 1; place <= podium_places; ++place)
        layout.find(fmt::format("vacancy_{}", place)).setVisible(true);
}

void slide(Node& figure, double seconds, Vec2 by)
{
    figure.run(easeBackInOut(moveBy(seconds, by)));
}

} // namespace

bool RankingPanel::create(LayerPara& para)
{
    loadTabs({"qvui_seniority", "qvui_seniority"});
    addFigures();
    // The level must be known before the tab is opened on the next line, because onReset reads it
    // to decide what to fetch. Without arguments it stays 0, and no list is asked for.
    level_id_ = para.arguments.has_value() ? para.args<LevelArgs>().level_id : 0;
    resetTagPanel(world_ranking_tab);

    resetOpenFunc([this](Node&) { return slideIn(); });
    resetCloseFunc([this](Node&) { return slideOut(); });
    modal = false;
    dialogInit(para);
    return true;
}

void RankingPanel::onDestroy()
{
    game().rankings.cancelLevel(level_id_);
}

void RankingPanel::addFigures()
{
    figure_ = &add({.at = {-150, 210}, .z = -1, .name = "figure"});
    fillOnceDecoded(*figure_, engine().resources().preloadSheet("puppets.plist"), figure_waits_,
                    [](Node& figure) { figure.add<Armature>({}, "winlost.ExportJson", "jiaoc1"); });
    // The holder is made even when the player has no pet, since both slides use it without a
    // check.
    pet_ = &add({.at = {170, -100}, .z = -1, .name = "pet"});
    if (const auto pet = game().record.user_get_pet())
        fillOnceDecoded(*pet_, engine().resources().preloadSheetOf(pet->data->img), pet_waits_,
                        [this, pet = *pet](Node& holder) { holder.add(create_sprite(engine(), pet, false, 1.5)); });
}

void RankingPanel::fillOnceDecoded(Node& holder, std::shared_ptr<Texture> sheet, ActionHandle& waits,
                                   std::function<void(Node&)> fill)
{
    // The map holds neither the pet's sheet nor the puppets': each figure joins its slide once its sheet is
    // decoded, rather than hold up the dialog's first frame while it is, and at the latest when the slide is half done.
    const auto fill_once = [&holder, &waits, fill = std::move(fill)] {
        // Both the polling action and the timer below can get here, so the child check keeps the
        // holder from being filled twice. Stopping the wait then ends the polling.
        if (holder.children().empty())
            fill(holder);
        waits.stop();
    };
    waits = holder.run(everyStep([fill_once, sheet = std::move(sheet)] {
        if (!sheet || !sheet->decoding())
            fill_once();
    }));
    holder.after(slide_time / 2, fill_once);
}

double RankingPanel::slideIn()
{
    // The mascot goes from x -150 to 40 and the pet from y -100 to 220.
    slide(*figure_, slide_time, {190, 0});
    slide(*pet_, slide_time, {0, pet_rise});
    playTimeline("enter");
    return slide_time;
}

double RankingPanel::slideOut()
{
    slide(*figure_, 0.6, {-340, 0});
    slide(*pet_, slide_time, {0, -pet_rise});
    // A tall screen reaches below the place where the pet comes to rest.
    pet_->run(sequence(delay(slide_time / 2), fadeTo(slide_time / 4, 0)));
    after(0.2, [this] { playTimeline("out"); });
    resetTagPanel(world_ranking_tab);
    setTouchesEnabled(false);
    // The exit animation starts 0.2 seconds in, so this length leaves it a full second and
    // outlasts the 0.8 second slide of the pet.
    return 1.2;
}

void RankingPanel::onReset(Layout& layout, int index)
{
    dialogPanel = &layout.find("seniorityPanel");
    // The current page is pointed to on every visit, but the rest runs once for each tab. Coming
    // back to a tab therefore neither fetches nor builds its list again.
    if (!tabs_set_up_.insert(index).second)
        return;
    const bool friends = index == friend_ranking_tab;
    chooseTabPictures(layout, friends ? "f" : "w", friends ? "w" : "f");

    const bool online = game().account.user_is_login();
    layout.find("netLabel").setVisible(!online);
    layout.find("scoreLabel").setVisible(online);
    if (!online || level_id_ <= 0)
        return;

    const auto scope = friends ? RankingScope::friends : RankingScope::world;
    // The world list waits until the opening slide is over before it is requested; the friends
    // list is asked for immediately.
    if (const auto* list = game().rankings.cached(scope, level_id_))
        resetRanking(layout, *list);
    else if (friends)
        requestRanking(layout, scope);
    else
        after(slide_time, [this, &layout, scope] { requestRanking(layout, scope); });
}

void RankingPanel::requestRanking(Layout& layout, RankingScope scope)
{
    // The reply can come after this call has returned and it writes into the layout, hence the
    // guard around the callback.
    game().rankings.fetchLevel(scope, level_id_,
                               guard([this, &layout](const RankingList& list) { resetRanking(layout, list); }));
}

void RankingPanel::resetRanking(Layout& layout, const RankingList& list)
{
    layout.find("scoreLabel").setVisible(false);
    const auto best = game().record.user_get_level_recode(level_id_);
    auto& showList = layout.find<ListView>("showList");
    // The filler shares ownership of the rows, so they outlive this method for as long as the list
    // keeps the function. A player with no record on this level is entered with a score of 0.
    const auto rows = std::make_shared<const std::vector<RankingRow>>(
        game().rankings.withOwnRow(list.rows, {.score = best ? static_cast<int>(best->score) : 0}));
    showList.showRows(
        rows->size(), [&engine = engine()] { return std::make_unique<Layout>(engine, "qvui_seniorityItem"); },
        [&game = game(), rows](Node& row, std::size_t index) {
            // Indexes start at 0 and places at 1, so the first row is shown as place 1.
            fillRankingRow(game, row, (*rows)[index], static_cast<int>(index) + 1);
        });
    if (std::ssize(*rows) <= podium_places)
        showPodium(layout, showList);
}

} // namespace zizovu
