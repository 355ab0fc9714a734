/*
 * Opens the paged help, keeps its page label in step and, on request, leads on to the pets screen
 * when it closes.
 */
#include "client/pets/HelpPanel.h"

#include "client/pets/PetPanel.h"
#include "engine/widgets/PageView.h"

namespace zizovu {

bool HelpPanel::create(LayerPara& para)
{
    auto& panel = loadPanel("qvui_help", "helpPanel");
    after(1.5, [this] { playTimeline("doudong"); });

    auto& pages = panel.find<PageView>("pageView");
    const auto show_page = [&pages, &label = panel.find<Label>("showLabel")](int page) {
        // Pages count from 0, so the first of five reads 1/5.
        label.setText(fmt::format("{}/{}", page + 1, pages.pageCount()));
    };
    // Fills the label for the page in view at opening, before any page change.
    show_page(pages.currentPage());
    pages.onPageChanged(show_page);
    onClick(panel.find("leftBtn"), Feedback::throb, [&pages] { pages.scrollToPage(pages.currentPage() - 1); });
    onClick(panel.find("rightBtn"), Feedback::throb, [&pages] { pages.scrollToPage(pages.currentPage() + 1); });

    // Without a `pet_page` no follow-up is set.
    if (const auto pet_page = para.args<HelpArgs>().pet_page)
        para.auto_open = thenOpen("PetPanel", {.arguments = PetArgs{*pet_page}});
    para.indie_add = true;
    dialogInit(para);
    return true;
}

} // namespace zizovu
