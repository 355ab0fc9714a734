#pragma once

namespace zizovu::server {

/// Columns bear the names of the protocol's fields, so that a row can be sent as it is. A day is its local midnight.
constexpr const char* schema = R"sql(
CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS users (
    user_id INTEGER PRIMARY KEY,
    device_id TEXT NOT NULL UNIQUE,
    user_name TEXT NOT NULL DEFAULT '',
    icon_id NOT NULL DEFAULT 0, -- a drawn head's number, or a picture's name
    level INTEGER NOT NULL DEFAULT 1,
    star INTEGER NOT NULL DEFAULT 0,
    login_count INTEGER NOT NULL DEFAULT 0,
    login_day INTEGER,
    login_award INTEGER NOT NULL DEFAULT 0);

CREATE TABLE IF NOT EXISTS records (
    user_id INTEGER PRIMARY KEY REFERENCES users,
    check_time INTEGER NOT NULL, check_index INTEGER NOT NULL, data_str TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS pictures (
    user_id INTEGER PRIMARY KEY REFERENCES users, imgName TEXT NOT NULL UNIQUE, imgStr TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS events (
    user_id INTEGER REFERENCES users, id INTEGER, PRIMARY KEY (user_id, id)) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS messages (
    msg_id INTEGER PRIMARY KEY AUTOINCREMENT, -- never used again, so a repeated claim cannot take a later mail
    user_id INTEGER NOT NULL REFERENCES users,
    msg_type INTEGER NOT NULL, send_id INTEGER NOT NULL, msg_data TEXT NOT NULL, msg_items TEXT NOT NULL,
    delivered INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS messages_of_user ON messages (user_id);

CREATE TABLE IF NOT EXISTS friends ( -- a row for each direction
    user_id INTEGER REFERENCES users, friend_id INTEGER REFERENCES users,
    PRIMARY KEY (user_id, friend_id)) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS scores (
    level_id INTEGER, user_id INTEGER REFERENCES users, score INTEGER NOT NULL, star INTEGER NOT NULL,
    PRIMARY KEY (level_id, user_id)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS scores_ranked ON scores (level_id, score DESC);

CREATE TABLE IF NOT EXISTS hatcheries (
    user_id INTEGER PRIMARY KEY REFERENCES users,
    lv INTEGER NOT NULL DEFAULT 1, today_open INTEGER NOT NULL DEFAULT 0, day INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS eggs ( -- a row for each open slot
    user_id INTEGER REFERENCES users, slot INTEGER, type INTEGER NOT NULL, end_time INTEGER NOT NULL,
    PRIMARY KEY (user_id, slot)) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS contest_records (
    round INTEGER, user_id INTEGER REFERENCES users,
    level INTEGER NOT NULL, score INTEGER NOT NULL, medal INTEGER NOT NULL, count INTEGER NOT NULL,
    PRIMARY KEY (round, user_id)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS contest_ranked ON contest_records (round, score DESC, medal DESC);

CREATE TABLE IF NOT EXISTS red_packets (
    red_id TEXT NOT NULL UNIQUE, user_id INTEGER NOT NULL REFERENCES users,
    money INTEGER NOT NULL, open INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS red_packets_of_user ON red_packets (user_id);

CREATE TABLE IF NOT EXISTS chat (
    user_id INTEGER NOT NULL REFERENCES users,
    send_id INTEGER NOT NULL, msg_time INTEGER NOT NULL, msg_data TEXT NOT NULL, delivered INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS chat_of_user ON chat (user_id, msg_time);

CREATE TABLE IF NOT EXISTS orders (
    user_id INTEGER NOT NULL REFERENCES users, order_id TEXT NOT NULL, begin_time INTEGER NOT NULL,
    ch_id TEXT, pay_code TEXT, pay_count TEXT, trade_id TEXT, order_type TEXT);
-- Billing may give no order id; such orders are told apart by their time.
CREATE UNIQUE INDEX IF NOT EXISTS orders_once ON orders (user_id, order_id, iif(order_id = '', begin_time, 0));

-- The first reply to each claim that a client may send again, by the key that it made for the claim. A user_id of 0
-- is a request that names no player.
CREATE TABLE IF NOT EXISTS claims (
    user_id INTEGER, claim_key TEXT, reply TEXT NOT NULL, PRIMARY KEY (user_id, claim_key)) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS pay_codes (
    user_id INTEGER NOT NULL REFERENCES users, time INTEGER NOT NULL,
    code TEXT, pay_code TEXT, order_id TEXT, version TEXT);
)sql";

} // namespace zizovu::server
