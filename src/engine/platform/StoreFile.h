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

    explicit StoreFile(std::string filePath);

    Values ReadAll();
    /// In one transaction, writes those keys as they stand in `values`, and deletes the ones that are gone.
    void Write(const Values& values, const Keys& keys);

private:
    struct Release {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* handle) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    void CheckIntegrity();
    void WriteKey(const Values& values, const std::string& key);
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    int Check(int code);

    std::string path;
    std::unique_ptr<sqlite3, Release> database;
    Statement put;
    Statement remove;
};
