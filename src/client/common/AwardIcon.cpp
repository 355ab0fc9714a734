/*
 * Builds the node that shows an award: an icon with its count. `iconOf` tries a pet's sprite first
 * and falls back to a picture chosen by `pictureOf`, so that every award gets some icon.
 */
#include "client/common/AwardIcon.h"

#include "client/common/Game.h"
#include "client/common/Palette.h"
#include "client/common/PetSprites.h"
#include "engine/Label.h"

namespace zizovu {
namespace {

std::string pictureOf(const AwardItem& item)
{
    if (item.id == AwardCategory::prop)
        return fmt::sprintf("item%d.png", item.type);
    if (item.id == AwardCategory::resource && item.type == award_money)
        return "a_12_icon.png";
    if (item.id == AwardCategory::resource && item.type == award_s_token)
        return "a_icon_15.png";
    // Also the answer for any category or type not matched above.
    return "a_13_icon.png";
}

std::unique_ptr<Sprite> iconOf(Game& game, const AwardItem& item)
{
    if (item.id == AwardCategory::pet && item.type == award_random_pet) {
        auto unknown = game.engine.make<Sprite>("pet_092.png");
        unknown->setScale(0.6);
        return unknown;
    }
    // Null for an award that is not a pet, and the code then goes on to the plain picture.
    if (auto pet = item.id == AwardCategory::pet ? get_pet_sprite_of_type(game, item.type) : nullptr) {
        // The count stands where the level badge usually does.
        if (auto* badge = pet->tryFind("lvImage"))
            badge->setPosition({pet->size().width - badge->position().x, badge->position().y});
        return pet;
    }
    // A mail or a server's gift may name a prop that this version does not have.
    const auto picture = game.engine.resources().tryPicture(pictureOf(item));
    // Without a picture of its own, the award is drawn as a default `AwardItem` would be.
    return picture ? game.engine.make<Sprite>(picture) : game.engine.make<Sprite>(pictureOf({}));
}

} // namespace

std::unique_ptr<Node> get_award_icon(Game& game, const AwardItem& item, AwardStyle style)
{
    const bool beside = style == AwardStyle::beside;
    auto node = game.engine.make();
    node->add(iconOf(game, item), {.z = 1, .name = "icon"});
    // The anchor is the middle of the left edge, so a longer count grows to the right, and the
    // higher z draws it over the icon.
    node->add<Label>({.at = beside ? Vec2{28, -10} : Vec2{20, -23},
                      .z = 2,
                      .name = "label",
                      .scale = beside ? 1 : 0.8,
                      .anchor = {0, 0.5},
                      .color = ink},
                     fmt::format("x{}", item.num), TextStyle{.font = "Num_09.fnt"});
    return node;
}

} // namespace zizovu
