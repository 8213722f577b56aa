#pragma once
// The store's files as files: its folder, whether it can be written, reading one without writing
// it, and moving one aside.

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

namespace quelt::registry {

// Makes the folders of `folder` that are missing, each readable by its owner only, as the
// desktop's rules for a user's data folders ask; folders that are there are left as they are.
void make_private_folders(const std::filesystem::path& folder, std::error_code& error);

// Why the store cannot be written in place, or nothing when it can. Asked of the system for the
// process's own rights, so it also holds for a read-only file system, where root cannot write.
std::optional<std::string> write_blocker(const std::filesystem::path& file);

// A connection that reads `file` and can never write it, or nothing (with why) when it cannot be
// read. When SQLite cannot share the file with other readers (a write-ahead-log store whose folder
// cannot take the shared index, or one locked by a writer that never lets go), it reads the file
// as it stands, without locks.
sqlite3* open_for_reading(const std::filesystem::path& file, std::string& reason);

std::filesystem::path with_suffix(std::filesystem::path file, const std::string& suffix);

// Renames `from` to `to` unless `to` exists: a file moved aside never replaces another.
bool rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& ec);

// Moves `from` (with any journal SQLite left beside it, which must not be replayed into the
// fresh store) to the first free name "<file>.broken", "<file>.broken-2", ...
std::optional<std::filesystem::path> move_aside(const std::filesystem::path& from, const std::filesystem::path& file,
                                                std::string& reason);

}  // namespace quelt::registry
