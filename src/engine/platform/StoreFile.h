#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/platform/Store.h"

struct sqlite3;
struct sqlite3_stmt;

/// A store file that could not be read or written.
class StoreError : public std::runtime_error {
public:
    StoreError(const std::string& message, bool isDamaged) : std::runtime_error(message), damaged(isDamaged) {}

    /// The file's bytes are at fault, rather than the disk or its permissions.
    bool damaged;
};

/// The SQLite file behind Store. Every operation may throw StoreError.
class StoreFile {
public:
    using Values = std::map<std::string, Store::Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;
    /// Whole files beside the store, by name, that a committed frame wrote and that may not be on the disk yet.
    using Drafts = std::map<std::string, std::string, std::less<>>;

    explicit StoreFile(std::string filePath);

    Values ReadAll();
    Drafts ReadDrafts();
    /// In one transaction, writes those keys as they stand in `values`, deletes the ones that are gone, and keeps
    /// the drafts.
    void Write(const Values& values, const Keys& keys, const Drafts& drafts);
    /// Drops a draft once its file is on the disk.
    void Forget(const std::string& draft);

private:
    struct Release {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* handle) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    /// Each row of a query of two columns, by the text of its first.
    template <class Map>
    Map ReadPairs(const char* sql, typename Map::mapped_type (*readValue)(sqlite3_stmt*, int));
    void CheckIntegrity();
    void WriteKey(const Values& values, const std::string& key);
    void WriteDraft(const std::string& name, const std::string& bytes);
    void Step(sqlite3_stmt* statement);
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    int Check(int code);

    std::string path;
    std::unique_ptr<sqlite3, Release> database;
    Statement put;
    Statement remove;
    Statement putDraft;
    Statement removeDraft;
};
