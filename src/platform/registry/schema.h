#pragma once
// The store's tables and the small SQLite helpers that opening and salvaging share.

#include <sqlite3.h>

#include <optional>
#include <string>

namespace quelt::registry {

inline constexpr int kApplicationId = 0x51756c74;  // "Qult", set in every store we make

bool exec(sqlite3* db, const char* sql);
// Creates the tables when missing and marks the file as ours.
bool make_schema(sqlite3* db);
// The first column of the first row ("" when there is none), or nothing when the query fails.
std::optional<std::string> query_one(sqlite3* db, const char* sql);
bool is_damage(int code);

}  // namespace quelt::registry
