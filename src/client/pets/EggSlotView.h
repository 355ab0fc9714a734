#pragma once

#include "client/pets/EggSprite.h"

namespace zizovu {

class Eggs;

/// One of the hatchery's four places.
class EggSlotView {
public:
    EggSlotView(const Eggs& eggs, Node& hatchery, int number);

    int number() const { return number_; }
    Node& panel() const { return panel_; }
    /// As of the last `begin`.
    bool isOpen() const { return open_; }

    /// Takes the slot as open or closed from now on, and draws it.
    void begin();
    void draw();
    /// The egg is away while the actions dialog shows it.
    void setEggShown(bool shown) { nest_.setVisible(shown); }

private:
    struct Look {
        std::string picture;
        bool open;
        bool ripe;

        bool operator==(const Look&) const = default;
    };

    void rebuildEgg(const Look& look);
    void drawProgress();

    const Eggs& eggs_;
    int number_;
    Node& panel_;
    Node& ripe_picture_;
    Node* cover_;
    Node& progress_;
    /// Holds the egg and its particle effect.
    Node& nest_;
    bool open_ = false;
    std::optional<Look> shown_;
};

} // namespace zizovu
