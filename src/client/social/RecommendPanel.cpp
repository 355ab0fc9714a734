/*
 * Builds one card for each fetched recommendation and lists them, or shows a note when there are
 * none. Nothing is requested here: if the recommendation data is not held at the time of creation,
 * the list stays empty.
 */
#include "client/social/RecommendPanel.h"

#include "engine/widgets/ListView.h"

namespace zizovu {

bool RecommendPanel::create(LayerPara& para)
{
    auto& panel = loadPanel("qvui_recommend", "recommendPanel");
    dialogInit(para);

    auto& recommendView = panel.find<ListView>("recommendView");
    if (game().recommendation.isHeld())
        for (const auto& item : game().recommendation.items())
            recommendView.addRow(createCard(item));
    panel.find("emptyNote").setVisible(recommendView.rows().empty());
    return true;
}

std::unique_ptr<Node> RecommendPanel::createCard(const RecommendItem& item)
{
    auto card = loadUIFile(engine(), "qvui_recommendItem");
    card->find<Label>("titleLabel").setText(item.title);
    card->find<Label>("textLabel").setText(item.text);
    // A picture that cannot be loaded leaves the layout's own content in place. Otherwise the
    // smaller ratio keeps the whole picture inside: 400 by 100 in a room of 200 by 100 is scaled
    // by 0.5.
    if (const auto picture = engine().resources().pictureFromFile(item.picture)) {
        auto& place = card->find("picture");
        const auto room = place.size();
        place.removeAllChildren();
        place.add<Sprite>({.at = room.centre(),
                           .scale = std::min(room.width / picture.size.width, room.height / picture.size.height)},
                          picture);
    }
    return card;
}

} // namespace zizovu
