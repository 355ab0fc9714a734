#pragma once

#include "client/player/Pet.h"
#include "engine/Node.h"

namespace zizovu {

/// Before play, the pet steps forward from its place and shows its gifts on a card. The intro then removes itself.
class GiftIntro : public Node {
public:
    /// `hud_pet` is hidden; the level shows it again when play starts.
    GiftIntro(Engine& engine, const Pet& pet, Node& hud_pet);

private:
    void showCard(const Pet& pet);
    void showPet(const Pet& pet, const Node& hud_pet);
};

} // namespace zizovu
