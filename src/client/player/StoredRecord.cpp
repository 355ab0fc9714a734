/*
 * Keeps the record's file in step with the record in memory. `user_save` only sets marks;
 * `user_upata_task`, called with the frame number, turns them into a write at its next call and an
 * upload at a frame divisible by 600. Until `replace` has put a record in place, nothing is
 * written over the file.
 */
#include "client/player/StoredRecord.h"

#include "client/player/Player.h"

namespace zizovu {
namespace {

constexpr std::string_view record_file = "user_data";
constexpr std::string_view replaced_file = "user_data.replaced";
constexpr int frames_between_uploads = 600;

} // namespace

Json StoredRecord::toJson() const
{
    auto object = data_.toJson();
    // The account's present id wins over the one in the record; without one, the id that was
    // loaded stays.
    if (const auto user_id = player_.account.get_user_id())
        object["user_id"] = *user_id;
    return object;
}

void StoredRecord::user_upata_task(std::int64_t frame)
{
    if (write_mark_)
        write();
    // The mark is tested last because the test clears it: off the beat or with uploads off, it
    // stays for later. A change at frame 601 is uploaded at frame 1200.
    if (frame % frames_between_uploads == 0 && uploads_on_ && std::exchange(upload_mark_, false))
        player_.account.upload();
}

void StoredRecord::write()
{
    if (!loaded_)
        return;
    write_mark_ = false;
    player_.files.saveFileData(record_file, json::dump(toJson()));
    player_.log.cclog("action to save");
}

void StoredRecord::keepReplaced()
{
    // With the user id that it was loaded with: the login may be another account's.
    if (!loaded_)
        return;
    player_.files.saveFileData(replaced_file, json::dump(data_.toJson()));
    player_.log.cclog("the record that is replaced is kept as %s", replaced_file);
}

void StoredRecord::user_save(Mark mark, std::string_view reason)
{
    player_.log.cclog("save for %s", reason);
    write_mark_ = true;
    if (mark == Mark::upload) {
        upload_mark_ = true;
        // The count rises with each change marked for upload, not with each upload, so several
        // changes may go up together.
        ++data_.check_index;
    }
}

std::optional<UserRecord> StoredRecord::readFile()
{
    const auto text = player_.files.loadFileData(record_file);
    // This reason stands for text that parses but holds something other than an object.
    std::string error = "not an object";
    const auto stored = json::parse(text, &error);
    if (stored.is_object())
        return UserRecord::read(stored, player_.clock.now());
    player_.log.cclog("存档读取错误: %s", text.empty() ? "nothing saved" : error);
    player_.files.keepDamaged(record_file);
    return std::nullopt;
}

void StoredRecord::replace(UserRecord data)
{
    data_ = std::move(data);
    loaded_ = true;
}

} // namespace zizovu
