#pragma once

#include "client/common/RollingNumber.h"
#include "engine/Label.h"

namespace zizovu {

namespace rules {
class LevelRun;
}

/// The rolling score and, in the contest, the round and the medals.
class ScorePlate {
public:
    ScorePlate(Node& scoreLayer, const rules::LevelRun& run);

    void onUpdateScore();

private:
    bool contest() const;

    const rules::LevelRun& run_;
    RollingNumber scoreLabel_;
    Label& levelLabel_;
    Label& medalLabel_;
    int shown_round_ = 0;
};

} // namespace zizovu
