#pragma once

#include <string>
#include <string_view>

#include "engine/core/TypeName.h"
#include "state/tables/UDataParser.h"

/// The tables under "CFG". They are loaded at first use, and never change.
class UDataManager {
public:
    /// A faulty table is logged and left out.
    static void Initialize();
    /// Drops the tables, so that the next use reads them again: from other content, for an engine started on it.
    static void Forget();

    /// Loads one table, unless no row class has its name. Throws a ContentError.
    static void ParseConfig(const std::string& name, std::string_view text);

    /// The rows of T's table whose column has that text; all of them if no column is named.
    template <class T>
    static List<T> Find(std::string_view column = "", std::string_view text = "") {
        List<T> found;
        if (const Table* table = FindTable(TypeName(typeid(T)))) {
            for (const auto& row : table->rows) {
                if (column.empty() || row->CheckProperty(column, text)) {
                    found.Add(static_cast<const T&>(*row));
                }
            }
        }
        return found;
    }

    /// The first row with that id in any table, or null.
    static const UDataBase* GetValueById(int id);

    /// Looks in T's own table or, if it has none, in the first whose rows are of a class derived from T.
    template <class T>
    static const T* GetValueById(int id) {
        if (const Table* own = FindTable(TypeName(typeid(T)))) {
            return static_cast<const T*>(own->RowWithId(id));
        }
        for (const Table& table : Tables()) {
            if (!table.rows.empty() && dynamic_cast<const T*>(table.rows[0].get())) {
                return static_cast<const T*>(table.RowWithId(id));
            }
        }
        return nullptr;
    }

private:
    struct Table {
        std::string name;
        UDataParser::Rows rows;

        const UDataBase* RowWithId(int id) const;
    };

    static const List<Table>& Tables();
    static const Table* FindTable(std::string_view name);

    static inline List<Table> Datas;
    static inline bool HasIntialized = false;
};
