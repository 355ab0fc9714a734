/*
 * Opens the recommendations from what is held or after a fetch, and passes file downloads on to
 * the phone. Each way that cannot go on tells the player or the log why.
 */
#include "client/common/Recommend.h"

#include "client/common/Game.h"
#include "client/common/Toast.h"
#include "core/BuildSettings.h"

namespace zizovu {

void openRecommendPanel(Game& game)
{
    if (game.recommendation.isHeld()) {
        game.scene.add("RecommendPanel");
    } else if (game.recommendation.isLoading()) {
        // A fetch is already under way, so no second one is started.
        game_tips(game, "正在读取");
    } else {
        game.scene.openWaitPanel("wait_image.png");
        game.recommendation.fetch([&game] {
            game.scene.closeWaitPanel();
            // The fetch may end with nothing held, so this is asked again.
            if (game.recommendation.isHeld())
                game.scene.add("RecommendPanel");
            else
                game_tips(game, "暂无推送");
        });
    }
}

bool downloadFile(Game& game, const std::string& url, const std::string& path, bool flag)
{
    if (url.empty() || path.empty()) {
        game_tips(game, "无下载路径.");
        return false;
    }
    if (!game.phone) {
        game.log.cclog("no phone to download %s to %s", url, path);
        return false;
    }
    game.phone->call({build_settings::main_activity_class, "downloadFile", {url, path, flag}});
    // True means only that the phone was asked, not that the file has arrived.
    return true;
}

} // namespace zizovu
