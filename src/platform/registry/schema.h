#pragma once
// The store's tables and the small SQLite helpers that opening and salvaging share.
//
// Version 2 (the one this game writes): a key is a row of `keys` under its parent's number (0 for
// a key at the top), and its values are rows of `key_values` under its own number, so the keys
// right below one key and their values are found by number, not by comparing long paths.
// Version 1 (user_version 0): the same two tables, each row holding the key's whole path.

#include <sqlite3.h>

#include <optional>
#include <string>

namespace quelt::registry {

inline constexpr int kApplicationId = 0x51756c74;  // "Qult", set in every store we make
inline constexpr int kSchemaVersion = 2;

// sqlite3_open_v2 for a connection that one thread uses at a time, as all of ours are: without
// SQLite's lock around every call, which costs a fifth of reading a long list.
int open_connection(const char* name, sqlite3** db, int flags);

bool exec(sqlite3* db, const char* sql);
// Creates this version's tables in a store that has none, and marks the file as ours.
bool make_schema(sqlite3* db);
// The first column of the first row ("" when there is none), or nothing when the query fails.
std::optional<std::string> query_one(sqlite3* db, const char* sql);
bool is_damage(int code);

// The schema version of an open store of ours: 1 for a store from before versions were kept.
// Nothing when it cannot be read.
std::optional<int> schema_version(sqlite3* db);

}  // namespace quelt::registry
