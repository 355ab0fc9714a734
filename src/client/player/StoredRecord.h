#pragma once

#include "client/player/UserRecord.h"

namespace zizovu {

class Player;

/// The record's file, and the marks that decide when it is written and uploaded.
class StoredRecord {
public:
    explicit StoredRecord(Player& player) : player_(player) {}

    bool isLoaded() const { return loaded_; }
    const UserRecord& data() const { return data_; }
    /// As it would be written now.
    Json toJson() const;

    /// Writes a changed record, and every 600th frame uploads it if a change asked for that.
    void user_upata_task(std::int64_t frame);
    /// While off, a pending upload waits.
    void user_set_updload_state(bool on) { uploads_on_ = on; }
    /// Writes at once, marked or not. Before the record is loaded it leaves the file alone.
    void write();
    /// Keeps the record as it stands beside the file, as "user_data.replaced", before another replaces it whole.
    void keepReplaced();

protected:
    enum class Mark { write, upload };

    /// `Mark::upload` also raises `check_index`.
    void user_save(Mark mark, std::string_view reason);
    /// None when there is no record in the file; whatever else it holds is kept under another name.
    std::optional<UserRecord> readFile();
    void replace(UserRecord data);

    Player& player_;
    UserRecord data_;

private:
    bool loaded_ = false;
    bool write_mark_ = false;
    bool upload_mark_ = false;
    bool uploads_on_ = true;
};

} // namespace zizovu
