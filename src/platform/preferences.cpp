/*
 * Holds all preferences in memory and mirrors them to an SQLite table. Reads are answered from the
 * map alone; a change updates the map and notes its key as pending, and Commit writes the pending
 * keys in one transaction. The constructor loads the table after checking the file, and on damage
 * moves the file away and starts again.
 */
#include "platform/preferences.h"

#include <sqlite3.h>

#include <cstdio>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  // On failure the statement stays null, which callers can test; finalizing null does nothing.
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // Taking the length from SQLite keeps a text with embedded zero bytes whole.
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

Json ColumnValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT: return sqlite3_column_double(row, column);
    default: return ColumnText(row, column);
  }
}

void Bind(sqlite3_stmt* statement, int index, const Json& value) {
  if (value.IsString()) {
    const std::string& text = value.AsString();
    // SQLITE_TRANSIENT makes SQLite copy the text. A key arrives here as a temporary Json that is
    // gone before the statement is stepped.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  } else if (value.kind() == Json::Kind::Integer) {
    sqlite3_bind_int64(statement, index, value.AsInt64());
  } else {
    sqlite3_bind_double(statement, index, value.AsDouble());
  }
}

}  // namespace

Preferences::Preferences(std::string path) : path_(std::move(path)), db_(nullptr, sqlite3_close) {
  int status = Open();
  // Only these statuses lead to a fresh file. SQLITE_ERROR covers, for instance, a table that
  // lacks the expected columns. Other failures, such as a read-only file, leave it in place and
  // end in StartupError.
  if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
    SetAside();
    status = Open();
  }
  if (status != SQLITE_OK)
    throw StartupError(fmt::format("Cannot open {}: {}.", path_, sqlite3_errstr(status)));
}

Preferences::~Preferences() {
  // A failing last commit must not call a handler whose target may already be destroyed.
  onWriteFailure = nullptr;
  Commit();
}

int Preferences::Open() {
  sqlite3* db = nullptr;
  int status = sqlite3_open(path_.c_str(), &db);
  // SQLite can hand out a handle even when opening fails, so it is stored before the status is
  // looked at and gets closed either way.
  db_.reset(db);
  if (status != SQLITE_OK) return status;
  // SQLite falls back to read-only access without an error, so this has to be asked for.
  if (sqlite3_db_readonly(db, "main") == 1) return SQLITE_READONLY;
  // Until the file has proved sound, closing it must not fold the journal into it.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // With automatic checkpoints off, committed changes gather in the journal until Checkpoint runs
  // or the database closes.
  status =
      Run("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;"
          "CREATE TABLE IF NOT EXISTS preference(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  if (status == SQLITE_OK) status = ReadAll();
  if (status == SQLITE_OK) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return status;
}

int Preferences::ReadAll() {
  const Statement check = Prepare(db_.get(), "PRAGMA quick_check(1)");
  if (sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(db_.get());
  if (ColumnText(check.get(), 0) != "ok") return SQLITE_CORRUPT;

  const Statement rows = Prepare(db_.get(), "SELECT key, value FROM preference");
  if (!rows) return sqlite3_errcode(db_.get());
  int status = SQLITE_OK;
  while ((status = sqlite3_step(rows.get())) == SQLITE_ROW)
    values_[ColumnText(rows.get(), 0)] = ColumnValue(rows.get(), 1);
  return status == SQLITE_DONE ? SQLITE_OK : status;
}

void Preferences::SetAside() {
  // This closes the database before its files are renamed. Checkpointing on close is still off
  // after a failed Open, so the journal is moved with its changes unmerged.
  db_.reset();
  values_.clear();
  int number = 1;
  do setAsidePath_ = fmt::format("{}.damaged-{}", path_, number++);
  while (Files::Exists(setAsidePath_));
  // The journal must move too, or the new database would meet the old one's under its own name.
  for (const char* suffix : {"", "-wal", "-shm"})
    std::rename((path_ + suffix).c_str(), (setAsidePath_ + suffix).c_str());
  Log::Error("The preference file was damaged and is kept as " + setAsidePath_);
}

int Preferences::Run(const char* sql) {
  return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
}

Json Preferences::Get(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? Json() : found->second;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  const Json value = Get(key);
  // An integer outside int, such as 3000000000, gives the fallback instead of a truncated number.
  const bool fits = value.kind() == Json::Kind::Integer && std::in_range<int>(value.AsInt64());
  return fits ? value.AsInt() : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
  const Json value = Get(key);
  return value.IsNumber() ? value.AsFloat() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  const Json value = Get(key);
  return value.IsString() ? value.AsString() : fallback;
}

std::vector<std::string> Preferences::Keys(const std::string& prefix) const {
  std::vector<std::string> keys;
  // The map is sorted, so keys sharing a prefix stand together, starting at its lower bound.
  for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.starts_with(prefix);
       ++it)
    keys.push_back(it->first);
  return keys;
}

void Preferences::Set(const std::string& key, Json numberOrText) {
  if (!numberOrText.IsNumber() && !numberOrText.IsString())
    throw std::invalid_argument("a preference is a number or a text: " + key);
  // A new key is inserted here as null, whose kind matches no permitted value, so it counts as
  // changed. Comparing kinds also makes replacing the integer 1 with the real 1.0 a change.
  Json& stored = values_[key];
  if (stored.kind() == numberOrText.kind() && stored == numberOrText) return;
  stored = std::move(numberOrText);
  pending_.insert(key);
}

void Preferences::Delete(const std::string& key) {
  if (values_.erase(key) > 0) pending_.insert(key);
}

void Preferences::DeleteAll() {
  // Keys returns a copy, so erasing from the map does not disturb the loop.
  for (const std::string& key : Keys()) Delete(key);
}

bool Preferences::Commit() {
  if (pending_.empty()) return true;
  if (Run("BEGIN") == SQLITE_OK && WritePending() && Run("COMMIT") == SQLITE_OK) {
    pending_.clear();
    failing_ = false;
    return true;
  }
  // The message is copied first because ROLLBACK would replace it.
  const std::string cause = sqlite3_errmsg(db_.get());
  Run("ROLLBACK");
  // Only the first of consecutive failures is reported; a successful commit arms the report again.
  if (!std::exchange(failing_, true)) {
    Log::Error("Cannot save the preferences: " + cause);
    if (onWriteFailure) onWriteFailure();
  }
  return false;
}

bool Preferences::WritePending() {
  const Statement store = Prepare(db_.get(), "REPLACE INTO preference VALUES(?, ?)");
  const Statement erase = Prepare(db_.get(), "DELETE FROM preference WHERE key = ?");
  if (!store || !erase) return false;
  for (const std::string& key : pending_) {
    const Json value = Get(key);
    // A pending key without a value was deleted, so its row goes too.
    sqlite3_stmt* statement = value.IsNull() ? erase.get() : store.get();
    Bind(statement, 1, key);
    if (!value.IsNull()) Bind(statement, 2, value);
    if (sqlite3_step(statement) != SQLITE_DONE) return false;
    // SQLite refuses new bindings on a stepped statement until it is reset.
    sqlite3_reset(statement);
  }
  return true;
}

void Preferences::Checkpoint() {
  sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

}  // namespace platform
