/*
 * Lets the player pick two pets from a grid and compounds them. Taps fill or empty the two picks,
 * `compound` trades them and plays the show, and `refresh` draws the grid again once the show is
 * over. The shared `pet_index_` tells `refresh` whether the list is out of date, so `compound`
 * counts it up first.
 */
#include "client/pets/CompoundTab.h"

#include "client/common/PetReveal.h"
#include "client/common/Screen.h"
#include "client/pets/PetInfo.h"
#include "client/player/PetTrade.h"

namespace zizovu {
namespace {

constexpr Vec2 show_centre{winSize.width / 2, 535};
constexpr double new_pet_delay = 1;
constexpr double success_seconds = 2.8;
constexpr double failure_seconds = 2.5;

} // namespace

CompoundTab::CompoundTab(Game& game, Node& panel, int& pet_index)
    : game_(game), panel_(panel), pet_index_(pet_index),
      grid_(game, panel, Feedback::press, [this](const Pet& pet) { tap(pet); }), aim_{panel.find("aimPet"), {}},
      other_{panel.find("otherPet"), {}}
{
    onClick(game, aim_.slot, Feedback::sound, [this] { clearBoth(); });
    onClick(game, other_.slot, Feedback::sound, [this] { set(other_, {}); });
}

void CompoundTab::refresh()
{
    // `drawn_index_` starts empty and equals no index, so the first call draws.
    if (std::exchange(drawn_index_, pet_index_) == pet_index_)
        return;
    auto pets = ownPets(game_);
    std::erase_if(pets, [](const Pet& pet) { return pet.get_lv() >= top_pet_level; });
    grid_.show(std::move(pets));
    // A sale elsewhere on the screen may have taken a picked pet, so both picks are looked up
    // again by id.
    for (auto* pick : {&aim_, &other_})
        if (pick->pet && !ownPet(game_, pick->pet->id))
            set(*pick, {});
    refreshMarks();
}

void CompoundTab::tap(const Pet& pet)
{
    // `refresh` can empty `aim_` and leave `other_` filled, so the partner is whichever pick is
    // filled and the new pet goes to the free one. With both filled, `vacant` is `other_`, and a
    // third pet is ignored.
    auto& vacant = aim_.pet ? other_ : aim_;
    const auto& partner = aim_.pet ? aim_.pet : other_.pet;
    if (aim_.holds(pet))
        clearBoth();
    else if (other_.holds(pet))
        set(other_, {});
    else if (vacant.pet)
        return;
    else if (partner && partner->get_lv() != pet.get_lv())
        game_tips(game_, "宠物品质不对等");
    else
        set(vacant, pet);
}

void CompoundTab::set(Pick& pick, const std::optional<Pet>& pet)
{
    pick.pet = pet;
    showPetIn(pick.slot, pet ? pet->data : nullptr);
    refreshMarks();
}

void CompoundTab::clearBoth()
{
    set(aim_, {});
    set(other_, {});
}

void CompoundTab::refreshMarks()
{
    grid_.mark([this](const Pet& pet) { return aim_.holds(pet) || other_.holds(pet); });
}

void CompoundTab::compound()
{
    if (!aim_.pet || !other_.pet) {
        game_tips(game_, "请选择好合成的2个宠物");
        return;
    }
    // The trade is settled before the show, which only tells the outcome. `playShow` still reads
    // the pictures of both picks, so they are cleared after it.
    const double show_seconds = playShow(compoundPets(game_, *aim_.pet, *other_.pet));
    ++pet_index_;
    clearBoth();
    // The grid would give the outcome away before the show has told it. The show holds every touch meanwhile.
    panel_.run(sequence(delay(show_seconds), call([this] { refresh(); })));
}

double CompoundTab::playShow(std::optional<int> new_type)
{
    auto& show = game_.scene.root().add<Armature>({.at = show_centre, .z = depth::toast}, "hecheng.ExportJson");
    show.play(new_type ? "hecheng1" : "hecheng2").removeWhenDone();
    show.setBonePicture("aim", aim_.pet->data->img);
    show.setBonePicture("other", other_.pet->data->img);
    if (new_type)
        popUpPet(game_, *new_type, show_centre, new_pet_delay);
    const double seconds = new_type ? success_seconds : failure_seconds;
    game_.scene.touch_stop(seconds);
    return seconds;
}

} // namespace zizovu
