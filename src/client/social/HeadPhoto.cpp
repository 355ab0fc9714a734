/*
 * Turns a picture picked on the phone into the player's head. The phone answers in JSON whose
 * image is base64 text: the decoded bytes go to the local icon cache, the text itself to the
 * upload. Both carry one name, built from user id and clock, which becomes the account's icon when
 * the wait ends.
 */
#include "client/social/HeadPhoto.h"

#include "client/common/Game.h"
#include "client/common/HeadIcons.h"
#include "core/BuildSettings.h"
#include "core/Text.h"

#include <nlohmann/json.hpp>

namespace zizovu {
namespace {

constexpr double photo_upload_time = 1;

void onPhotoPicked(Game& game, std::string_view self_image_result, const Callback& on_changed)
{
    const auto answer = json::parse(self_image_result);
    const auto imgStr = json::text(answer, "imgStr").value_or("");
    auto bytes = base64Decode(imgStr).value_or("");
    // A missing or non-positive result, a missing image and undecodable text all end here, before
    // the wait panel opens.
    if (json::number(answer, "result").value_or(0) <= 0 || bytes.empty())
        return;

    game.scene.openWaitPanel("wait_image.png");
    const auto name = fmt::format("{}_{}.icon", game.account.get_user_id().value_or(0), game.clock.now());
    game.files.saveFile(cachedIconFile(game, name), std::move(bytes));
    game.account.upload_user_icon(name, imgStr);

    const auto finish = [&game, name, on_changed] {
        game.scene.closeWaitPanel();
        game.account.set_user_icon(name);
        on_changed();
    };
    game.scene.waitAction(finish, photo_upload_time);
}

} // namespace

bool selectImageEnable(const Game& game)
{
    return game.phone && game.phone->selectImageEnable();
}

void chooseHeadPhoto(Game& game, Callback on_changed)
{
    // The exchange empties the shared slot, so a second answer finds no callback and does nothing.
    const BridgeCallback answer = [&game,
                                   pending = std::make_shared<Callback>(std::move(on_changed))](const auto& text) {
        if (const auto callback = std::exchange(*pending, {}))
            onPhotoPicked(game, text, callback);
    };
    game.phone->call({build_settings::main_activity_class, "selectSelfImage", {answer}});
}

} // namespace zizovu
