/*
 * Wraps one SQLite database with two tables, one for the values and one for whole files waiting to
 * be written beside it. The constructor checks the file before changing it, then prepares the
 * statements that later writes reuse. Write runs its statements inside a transaction, so a failure
 * part-way leaves the tables as they were. Result codes pass through Check, which turns failures
 * into StoreError and decides whether the file itself counts as damaged.
 */
#include "engine/platform/StoreFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <limits>

namespace {

constexpr int kKeyParameter = 1;
constexpr int kValueParameter = 2;

std::string TextColumn(sqlite3_stmt* row, int column) {
    // The length comes from SQLite rather than from a terminator, so embedded zero bytes survive.
    // An empty blob gives a null pointer, which becomes an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

Store::Value ValueColumn(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int(row, column);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL:  // how SQLite keeps a NaN
            return std::numeric_limits<float>::quiet_NaN();
        default:
            return TextColumn(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int parameter, int value) {
    return sqlite3_bind_int(statement, parameter, value);
}

int Bind(sqlite3_stmt* statement, int parameter, float value) {
    // Widening to double is exact, so the cast back in ValueColumn gives the same float.
    return sqlite3_bind_double(statement, parameter, static_cast<double>(value));
}

int Bind(sqlite3_stmt* statement, int parameter, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because a prepared statement keeps its binding
    // after the caller's string may be gone.
    return sqlite3_bind_text(statement, parameter, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

void SetCheckpointOnClose(sqlite3* database, bool on) {
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

}  // namespace

void StoreFile::Release::operator()(sqlite3* handle) const {
    // sqlite3_close refuses while statements are unfinalised. The class declares database before
    // its statements, so they are destroyed first; keep that order.
    sqlite3_close(handle);
}

void StoreFile::Release::operator()(sqlite3_stmt* handle) const {
    sqlite3_finalize(handle);
}

StoreFile::StoreFile(std::string filePath) : path(std::move(filePath)) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(path.c_str(), &opened);
    // SQLite usually gives a handle even when opening fails, and it must be closed, so ownership
    // is taken before the code is checked.
    database.reset(opened);
    Check(code);
    // SQLite can fall back to read-only access without reporting an error, which would otherwise
    // show only at the first write.
    if (sqlite3_db_readonly(opened, "main") == 1) {
        Check(SQLITE_READONLY);
    }

    // The data folder's lock keeps every other process out, so the journal's index can live in memory rather than in
    // a shared file: a full disk cannot then keep a saved game from being opened.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    // Nothing may write to the file, not even closing it, before it is known to be sound.
    SetCheckpointOnClose(opened, false);
    CheckIntegrity();
    SetCheckpointOnClose(opened, true);

    // In WAL mode, synchronous NORMAL may lose the latest commits in a power cut but keeps the
    // database consistent.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // The value column has no declared type, so SQLite keeps the kind that was bound: the float
    // 1.0 stays a real, and ValueColumn can tell it from the integer 1.
    Execute("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    Execute("CREATE TABLE IF NOT EXISTS drafts (name TEXT PRIMARY KEY, bytes BLOB NOT NULL) WITHOUT ROWID");
    // Prepared after the tables exist, since preparing a statement on a missing table fails.
    put = Prepare("INSERT OR REPLACE INTO store (key, value) VALUES (?, ?)");
    remove = Prepare("DELETE FROM store WHERE key = ?");
    putDraft = Prepare("INSERT OR REPLACE INTO drafts (name, bytes) VALUES (?, ?)");
    removeDraft = Prepare("DELETE FROM drafts WHERE name = ?");
}

StoreFile::Values StoreFile::ReadAll() {
    return ReadPairs<Values>("SELECT key, value FROM store", ValueColumn);
}

StoreFile::Drafts StoreFile::ReadDrafts() {
    return ReadPairs<Drafts>("SELECT name, bytes FROM drafts", TextColumn);
}

template <class Map>
Map StoreFile::ReadPairs(const char* sql, typename Map::mapped_type (*readValue)(sqlite3_stmt*, int)) {
    Map pairs;
    const Statement rows = Prepare(sql);
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        pairs.emplace(TextColumn(rows.get(), 0), readValue(rows.get(), 1));
    }
    return pairs;
}

void StoreFile::Write(const Values& values, const Keys& keys, const Drafts& drafts) {
    Execute("BEGIN");
    try {
        for (const std::string& key : keys) {
            WriteKey(values, key);
        }
        for (const auto& [name, bytes] : drafts) {
            WriteDraft(name, bytes);
        }
        Execute("COMMIT");
    } catch (const StoreError&) {
        // Run without Check, so that a failing rollback cannot replace the error being rethrown;
        // SQLite may already have rolled back by itself.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void StoreFile::CheckIntegrity() {
    // The argument stops the check at the first problem; a sound file answers with the single row
    // "ok".
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    if (Check(sqlite3_step(verdict.get())) != SQLITE_ROW || TextColumn(verdict.get(), 0) != "ok") {
        Check(SQLITE_CORRUPT);
    }
}

void StoreFile::WriteKey(const Values& values, const std::string& key) {
    const auto found = values.find(key);
    // A changed key that values lacks was deleted: with keys a and b but only a in values, a is
    // put and b is removed.
    sqlite3_stmt* statement = found == values.end() ? remove.get() : put.get();
    Check(Bind(statement, kKeyParameter, key));
    if (found != values.end()) {
        Check(std::visit([&](const auto& value) { return Bind(statement, kValueParameter, value); }, found->second));
    }
    Step(statement);
}

void StoreFile::WriteDraft(const std::string& name, const std::string& bytes) {
    Check(Bind(putDraft.get(), kKeyParameter, name));
    Check(sqlite3_bind_blob(putDraft.get(), kValueParameter, bytes.data(), static_cast<int>(bytes.size()),
                            SQLITE_TRANSIENT));
    Step(putDraft.get());
}

void StoreFile::Forget(const std::string& draft) {
    Check(Bind(removeDraft.get(), kKeyParameter, draft));
    Step(removeDraft.get());
}

void StoreFile::Step(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    // Reset comes before the check, so that a failed statement is not left active and can be bound
    // again on the next try.
    sqlite3_reset(statement);
    Check(code);
}

StoreFile::Statement StoreFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void StoreFile::Execute(const char* sql) {
    Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

int StoreFile::Check(int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) {
        return code;
    }
    // Our statements are fixed, so a plain error means that the tables are not ours.
    const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    // A full disk or a read-only file leaves damaged false, so Store::Open passes the error on
    // rather than setting the file aside.
    throw StoreError(fmt::format("cannot use the saved game {}: {}", path, sqlite3_errstr(code)), damaged);
}
