#pragma once

#include "client/common/Screen.h"

namespace zizovu {

/// A row of Tips_Sets.
struct Tip {
    std::string tips;

    static Tip read(const Json& row) { return {json::text(row, "tips").value_or("")}; }
};

/// The page that covers a screen switch. It uses the time to preload the sounds.
class LoadPanel : public Screen {
public:
    explicit LoadPanel(GameScene& scene);
    void show() override;

private:
    void onCreate() override;
    void onUpdate(double dt, int count) override;
    void onUpdateAnim(int count);

    Table<Tip> tips_;
    Sprite* loadText = nullptr;
    std::array<Sprite*, 6> dots_{};
    Label* tips_label = nullptr;
    int anim_count = 0;
    int preloaded_ = 0;
    bool preloading_ = true;
};

} // namespace zizovu
