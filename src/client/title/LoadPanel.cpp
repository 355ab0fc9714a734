#include "client/title/LoadPanel.h"

#include "client/common/Shading.h"

namespace zizovu {

LoadPanel::LoadPanel(GameScene& scene) : Screen(scene), tips_(game().log, game().paths, "Tips_Sets") {}

void LoadPanel::onCreate()
{
    add(create_shade(engine(), opaque));
    loadLayout("qvui_loading");
    add<Armature>({.at = {240, 450}}, "fish.ExportJson", "fish");
    loadText = &add<Sprite>({}, "load_01.png");
    for (auto& dot : dots_)
        dot = &add<Sprite>({}, "load_02.png");
    onUpdateAnim(0);
    tips_label = &add<Label>({.at = {240, 100}, .name = "tips_label", .anchor = {0.5, 1}}, "",
                             TextStyle{.size = 18, .wrap_width = 450});
    setUpdateEnabled(true);
}

void LoadPanel::show()
{
    Screen::show();
    if (!tips_.rows().empty())
        tips_label->setText(game().random.pick(tips_.rows()).tips);
}

void LoadPanel::onUpdate(double, int count)
{
    onUpdateAnim(count);
    if (preloading_)
        preloading_ = game().audio.prevLoad(++preloaded_);
}

void LoadPanel::onUpdateAnim(int count)
{
    constexpr int frames_per_dot = 10;
    constexpr double text_width = 130;
    constexpr double dot_width = 10;
    constexpr double y = 330;

    if (count % frames_per_dot != 0)
        return;
    anim_count = anim_count % static_cast<int>(dots_.size()) + 1;
    const double left = winSize.centre().x - (text_width + dot_width * anim_count) / 2;
    loadText->setPosition({left + text_width / 2, y});
    for (int number = 1; auto* dot : dots_) {
        dot->apply({.at = {left + text_width + dot_width * number, y}, .visible = number <= anim_count});
        ++number;
    }
}

} // namespace zizovu
