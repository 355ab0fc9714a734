/*
 * Gives a lesson on the way to either of two levels, unless the settings say that it was given.
 * The lesson's key is written in the callback handed to the guide panel, not on opening, and
 * guide_enable_ is true until that callback runs.
 */
#include "client/map/MapNotices.h"

#include "client/map/GuidePanel.h"

namespace zizovu {
namespace {

constexpr int awards_level = 3;
constexpr int eggs_level = 6;
constexpr auto awards_key = "guide_awardpanel";
constexpr auto eggs_key = "guide_eggspanel";
constexpr auto eggs_help = "EggsHelpPanel";

} // namespace

void MapNotices::openFor(int level_id, const Node& eggs_button)
{
    auto& settings = game_.settings;
    if (level_id == awards_level && !settings.conf_get(awards_key))
        open(awards_key, {.msgLabel = "每一关得到的星星\n都可以用来领取奖励，\n星星越多，奖励越多哦！", .skip = true});

    if (level_id == eggs_level && !settings.conf_get(eggs_key)) {
        open(eggs_key, {.msgLabel = "扭蛋工厂开放啦！\n快去孵出可爱的宠物，\n它们会帮你闯关哦！",
                        // 238 on a phone's screen, where the eggs button stands; a wider one moves the button.
                        .hand = {get_offset_point(game_.engine, eggs_button.position()).x, 55},
                        .reach = {48, 53}});
        // The help screen has a key of its own, written before it opens, so it does not return
        // even if the lesson is given again.
        if (!settings.conf_get(eggs_help)) {
            settings.conf_set(eggs_help, 1);
            game_.scene.add(eggs_help);
        }
    }
}

void MapNotices::open(const char* key, GuideArgs args)
{
    guide_enable_ = true;
    openGuidePanel(game_, std::move(args), guard([this, key] {
                       guide_enable_ = false;
                       game_.settings.conf_set(key, 1);
                   }));
}

} // namespace zizovu
