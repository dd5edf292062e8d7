// The "GOLD Parser Tables/v1.0" file: a header string, then records (see entry.hpp) up to the end.
#pragma once

#include <string>
#include <vector>

#include "korrin/base.hpp"
#include "korrin/entry.hpp"

namespace korrin {

/// The contents of one table file: loaded by the constructor, or filled in and saved.
class CGTFile : public GrammarTables {
public:
    CGTFile() = default;
    explicit CGTFile(const std::string& filename) { load(filename); }
    CGTFile(const CGTFile&) = default;
    CGTFile(CGTFile&&) = default;
    CGTFile& operator=(const CGTFile&) = default;
    CGTFile& operator=(CGTFile&&) = default;
    virtual ~CGTFile() = default;

    /// Raises `LanguageNotFoundException` when the file cannot be opened. Any other failure is the cause of a general
    /// `LanguageLoadException`. After a load, every index that a lexer or parser follows is in range.
    void load(const std::string& infilename);

    /// Raises `Exception`, before touching the file, when a value does not fit the format, and `FileException` when
    /// the file cannot be written.
    virtual void save(const std::string& filename) const;

    /// The records that were loaded, in file order. They are far larger than the tables, so each call reads them anew.
    std::vector<Entry> entries() const;

    /// The character sets spelled out, those that are still as they were loaded in the file's own order.
    RawCharSetTable rawCharSetTable() const;

    /// Raises `LanguageLoadException` unless `loaded`: no row can be stored before the tables have their sizes.
    static void ensureTableCountsLoaded(bool loaded, std::string_view entryName);

private:
    void readRecords();
    void storeParameters(const Entry& entry);
    void storeTableCounts(const Entry& entry);
    void storeRow(const Entry& entry);
    void storeSymbol(const Entry& entry);

    std::string bytes_;
};

}  // namespace korrin
