/*
 * Loads a table file into the grammar tables and saves the tables back in the same record layout.
 * A load resets the object, keeps the raw bytes, stores record after record, and checks references
 * between tables only once everything is in. The kept bytes also feed `entries` and, through it,
 * `rawCharSetTable`. A save takes the tables as they now are, builds the output in memory and
 * writes it in one go; it neither reads nor updates the kept bytes.
 */
#include "korrin/file.hpp"

#include <optional>
#include <type_traits>
#include <utility>

#include "korrin/exception.hpp"
#include "korrin/references.hpp"
#include "quillmoor/util/io.hpp"
#include "quillmoor/util/platform/format.hpp"

namespace korrin {
namespace {

using quillmoor::Exception;
using quillmoor::formatText;

constexpr std::u16string_view header = u"GOLD Parser Tables/v1.0";

// Reading

/// A stream that stands at the first record.
quillmoor::ByteStream openRecords(std::string_view bytes) {
    quillmoor::ByteStream stream(bytes);
    if (const std::u16string found = quillmoor::readStringz(stream); found != header) {
        throw LanguageLoadException(formatText("Unexpected filetype field\nExpected: \"%s\"\nFound:    \"%s\"",
                                               quillmoor::toUTF8(header), quillmoor::toUTF8(found)));
    }
    return stream;
}

// `std::exchange` hands back the old flag while setting it, so the first entry of a kind passes
// and the second one throws.
void markLoadedOnce(bool& loaded, const Entry& entry) {
    if (std::exchange(loaded, true)) {
        throw LanguageLoadException(formatText("Multiple %s entries", entry.type().name()));
    }
}

/// The row that the record's first field names.
template <class Row>
Row& rowOf(std::vector<Row>& table, const Entry& entry) {
    const int index = entry[0].valueInteger();
    // The cast turns a negative index into a huge one, so a single comparison rejects both -1 and
    // an index past the end.
    if (static_cast<std::size_t>(index) >= table.size()) {
        throw LanguageLoadException(
            formatText("Invalid %s index. Found %s, expected < %s", entry.type().name(), index, table.size()));
    }
    return table[index];
}

/// One `readGroup(first field)` for each whole group of `groupSize` fields after the fixed ones.
template <class ReadGroup>
auto readGroups(const Entry& entry, std::size_t groupSize, ReadGroup readGroup) {
    const std::size_t fixed = entry.type().entryFormatCode.size();
    // Integer division drops an incomplete last group. With 4 fixed fields, 11 in all and groups
    // of 3, (11 - 4) / 3 gives 2 groups, which start at fields 4 and 7. The entry must have at
    // least its fixed fields.
    std::vector<std::invoke_result_t<ReadGroup, const Data*>> groups((entry.length() - fixed) / groupSize);
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i] = readGroup(&entry[fixed + i * groupSize]);
    return groups;
}

int readRuleSymbol(const Data* fields) { return fields[0].valueInteger(); }

// An edge takes up three fields in the file; the third is reserved and is not read.
DFAStateEdge readEdge(const Data* fields) { return {fields[0].valueInteger(), fields[1].valueInteger()}; }

// The fourth field of an action's group is reserved and is not read.
LALRAction readAction(const Data* fields) {
    return {fields[0].valueInteger(), LALRAction::Type{fields[1].valueInteger()}, fields[2].valueInteger()};
}

// Writing

constexpr const DataType& reserved = DataTypes::Empty;

// The fold over the comma operator runs from left to right, so the order of the arguments is the
// order of the fields in the file.
void addFields(Entry& entry, const auto&... values) { (entry.content.emplace_back(values), ...); }

void addRow(Entry& entry, const CharSet& set) { addFields(entry, set); }

// Undoes the bracketing of `storeSymbol`: the file holds a nonterminal's name bare, so "<Expr>" is
// written as "Expr".
void addRow(Entry& entry, const Symbol& symbol) {
    std::string_view name = symbol.name;
    if (symbol.type == SymbolType::NonTerminal) {
        // With fewer than two characters, `size() - 2` below would wrap around. "<>" is just long
        // enough and gives an empty name.
        if (name.size() < 2) throw Exception(formatText("The nonterminal name '%s' is too short for brackets", name));
        name = name.substr(1, name.size() - 2);
    }
    addFields(entry, name, static_cast<int>(symbol.type));
}

// `writeTable` has already put the row number in field 0, so these values start at field 1, where
// `storeRow` looks for them.
void addRow(Entry& entry, const Rule& rule) {
    addFields(entry, rule.symbolIndex, reserved);
    for (const int symbol : rule.subSymbolIndicies) addFields(entry, symbol);
}

void addRow(Entry& entry, const DFAState& state) {
    addFields(entry, state.accept, state.acceptSymbolIndex, reserved);
    for (const DFAStateEdge& edge : state.edges) {
        addFields(entry, edge.charSetIndex, edge.targetDFAStateIndex, reserved);
    }
}

// The order within each group must match `readAction`: symbol, type, target, then the reserved
// field.
void addRow(Entry& entry, const LALRState& state) {
    addFields(entry, reserved);
    for (const LALRAction& action : state.actions) {
        addFields(entry, action.symbolId, static_cast<int>(action.type), action.target, reserved);
    }
}

/// Collects a file's bytes. A failure names the record that could not be written.
class RecordWriter {
public:
    // Starts out with the header, so each record that is appended comes after it.
    std::string bytes = toBuf(header);

    void writeRecord(const EntryType& type, const auto&... values) {
        write(type, std::nullopt, [&](Entry& entry) { addFields(entry, values...); });
    }

    // The row number goes first because `rowOf` uses it to find the row again. An empty table
    // writes no records.
    void writeTable(const EntryType& type, const auto& table) {
        for (std::int64_t index = 0; index < std::ssize(table); ++index) {
            write(type, index, [&](Entry& entry) {
                addFields(entry, index);
                addRow(entry, table[index]);
            });
        }
    }

private:
    // An entry is encoded completely before its bytes are appended, so a failure leaves only whole
    // records in `bytes`.
    void write(const EntryType& type, std::optional<std::int64_t> index, const auto& fill) {
        try {
            Entry entry(type);
            fill(entry);
            bytes += entry.toBuf();
        } catch (const Exception& cause) {
            // This tests whether there is an index, not its value, so row 0 is still reported as "
            // #0".
            const std::string row = index ? formatText(" #%s", *index) : "";
            throw Exception(formatText("Cannot save %s entry%s: %s", type.name(), row, cause.message()));
        }
    }
};

// Returns one of the two views without copying, so the text behind it must outlive the result.
std::string_view orDefault(std::string_view text, std::string_view fallback) { return text.empty() ? fallback : text; }

}  // namespace

// The reset comes first because `storeSymbol` appends to `symbolLookup`: without it, a second load
// would mix in the symbols of the first. It also means that a failed load does not bring back the
// earlier contents.
void CGTFile::load(const std::string& infilename) {
    *this = CGTFile();
    // Declared outside the `try` so that the handler can tell a file that did not open, where this
    // is still empty, from one whose contents were bad.
    std::optional<quillmoor::File> file;
    try {
        file.emplace(infilename, quillmoor::File::Mode::Read);
        bytes_ = file->readAll();
        readRecords();
        // These checks wait for the last record because a row may refer to rows that come later in
        // the file.
        checkLexerReferences(dfaTable, initialDFAState, charSetTable.size(), symbolTable.size());
        checkParserReferences(lalrTable, initialLALRState, ruleTable, startSymbolIndex, symbolTable.size());
    } catch (const Exception&) {
        if (!file) throw LanguageNotFoundException(infilename, std::current_exception());
        throw LanguageLoadException("Problem loading GOLD .cgt file", infilename, std::current_exception());
    }
}

// Parameters, TableCounts and InitialStates must each occur exactly once. The first and last of
// these may stand anywhere, but table rows must follow TableCounts.
void CGTFile::readRecords() {
    bool parametersLoaded = false;
    bool tableCountsLoaded = false;
    bool initialStatesLoaded = false;

    Entry entry;
    for (quillmoor::ByteStream stream = openRecords(bytes_); !stream.eof();) {
        entry.read(stream);
        if (entry.type() == EntryTypes::Parameters) {
            markLoadedOnce(parametersLoaded, entry);
            storeParameters(entry);
        } else if (entry.type() == EntryTypes::TableCounts) {
            markLoadedOnce(tableCountsLoaded, entry);
            storeTableCounts(entry);
        } else if (entry.type() == EntryTypes::InitialStates) {
            markLoadedOnce(initialStatesLoaded, entry);
            // Both states are stored unchecked here, since their tables may not be filled yet;
            // `load` checks them afterwards.
            initialDFAState = entry[0].valueInteger();
            initialLALRState = entry[1].valueInteger();
        } else {
            // Without this check an early row would fail in `rowOf` with a puzzling "expected <
            // 0", as the tables are still empty.
            ensureTableCountsLoaded(tableCountsLoaded, entry.type().name());
            storeRow(entry);
        }
    }

    // A file with nothing after its header skips the loop and ends up here.
    if (!parametersLoaded) throw LanguageLoadException("Paramaters entry missing");
    if (!tableCountsLoaded) throw LanguageLoadException("TableCounts entry missing");
    if (!initialStatesLoaded) throw LanguageLoadException("InitialStates entry missing");
}

void CGTFile::ensureTableCountsLoaded(bool loaded, std::string_view entryName) {
    if (loaded) return;
    throw LanguageLoadException(formatText("TableCounts entry not yet found when trying to read %s entry", entryName));
}

// The fields are in the order in which `save` passes them to `writeRecord`.
void CGTFile::storeParameters(const Entry& entry) {
    name = entry[0].valueString();
    ver = entry[1].valueString();
    author = entry[2].valueString();
    about = entry[3].valueString();
    caseSensitive = entry[4].valueBoolean();
    startSymbolIndex = entry[5].valueInteger();
}

void CGTFile::storeTableCounts(const Entry& entry) {
    // A negative count must be caught before `resize`, which would take it for an enormous size.
    const auto countOf = [&](std::size_t field, const EntryType& table) {
        const int count = entry[field].valueInteger();
        if (count >= 0) return count;
        throw LanguageLoadException(
            formatText("Invalid %s count in TableCounts entry. Found %s, expected >= 0", table.name(), count));
    };
    // Makes every row at once, so rows can arrive in any order. A row without a record of its own
    // stays as `resize` made it.
    symbolTable.resize(countOf(0, EntryTypes::Symbols));
    charSetTable.resize(countOf(1, EntryTypes::CharacterSetTable));
    ruleTable.resize(countOf(2, EntryTypes::Rules));
    dfaTable.resize(countOf(3, EntryTypes::DFAStates));
    lalrTable.resize(countOf(4, EntryTypes::LALRStates));
}

void CGTFile::storeRow(const Entry& entry) {
    if (entry.type() == EntryTypes::Symbols) {
        storeSymbol(entry);
    } else if (entry.type() == EntryTypes::CharacterSetTable) {
        rowOf(charSetTable, entry) = CharSet(entry[1].valueChars());
    } else if (entry.type() == EntryTypes::Rules) {
        Rule& rule = rowOf(ruleTable, entry);
        // Each remaining field is one symbol of the rule's right-hand side, hence groups of one.
        rule = {entry[1].valueInteger(), readGroups(entry, 1, readRuleSymbol)};
    } else if (entry.type() == EntryTypes::DFAStates) {
        DFAState& state = rowOf(dfaTable, entry);
        state = {entry[1].valueBoolean(), entry[2].valueInteger(), readGroups(entry, 3, readEdge)};
    } else {
        // Only the actions are stored; the row number serves to find the state.
        LALRState& state = rowOf(lalrTable, entry);
        state.actions = readGroups(entry, 4, readAction);
    }
}

void CGTFile::storeSymbol(const Entry& entry) {
    Symbol& symbol = rowOf(symbolTable, entry);
    symbol = {entry[1].valueString(), SymbolType{entry[2].valueInteger()}, entry[0].valueInteger()};
    // Must precede the lookup entry below, which is filed under the bracketed name. The brackets
    // keep a nonterminal Expr apart from a terminal Expr.
    if (symbol.type == SymbolType::NonTerminal) symbol.name = '<' + symbol.name + '>';
    // If several symbols have this type, the last one read counts.
    if (symbol.type == SymbolType::Eof) eofSymbolIndex = symbol.id;
    if (symbol.type == SymbolType::Error) errorSymbolIndex = symbol.id;
    symbolLookup[symbol.name].push_back(symbol);
}

std::vector<Entry> CGTFile::entries() const {
    std::vector<Entry> records;
    // Nothing has been loaded, and `openRecords` would throw because there is no header.
    if (bytes_.empty()) return records;
    for (quillmoor::ByteStream stream = openRecords(bytes_); !stream.eof();) records.push_back(readEntry(stream));
    return records;
}

// Starts from the spelling derived from the current tables, then puts back the file's own spelling
// wherever the set has not changed.
RawCharSetTable CGTFile::rawCharSetTable() const {
    RawCharSetTable table = toRawCharSetTable(charSetTable);
    for (const Entry& entry : entries()) {
        if (entry.type() != EntryTypes::CharacterSetTable) continue;
        const std::size_t index = entry[0].valueInteger();
        std::u32string spelling = entry[1].valueChars();
        // The table may have shrunk or been edited since the load. If the file spells a set "ba"
        // and the row still equals that set, "ba" is returned; if the row has gained a "c", the
        // derived spelling stays.
        if (index < table.size() && CharSet(spelling) == charSetTable[index]) table[index] = std::move(spelling);
    }
    return table;
}

void CGTFile::save(const std::string& filename) const {
    RecordWriter writer;
    // The fallbacks go only into the file and leave the members as they are. An empty `about` is
    // written as it is.
    writer.writeRecord(EntryTypes::Parameters, orDefault(name, "(Untitled)"), orDefault(ver, "(Not Specified)"),
                       orDefault(author, "(Unknown)"), about, caseSensitive, startSymbolIndex);
    // Must come before all table rows, because `readRecords` refuses a row until it has the
    // counts.
    writer.writeRecord(EntryTypes::TableCounts, std::ssize(symbolTable), std::ssize(charSetTable),
                       std::ssize(ruleTable), std::ssize(dfaTable), std::ssize(lalrTable));
    writer.writeRecord(EntryTypes::InitialStates, initialDFAState, initialLALRState);
    writer.writeTable(EntryTypes::CharacterSetTable, charSetTable);
    writer.writeTable(EntryTypes::Symbols, symbolTable);
    writer.writeTable(EntryTypes::Rules, ruleTable);
    writer.writeTable(EntryTypes::DFAStates, dfaTable);
    writer.writeTable(EntryTypes::LALRStates, lalrTable);
    // The first access to the file, reached only when every record has been encoded.
    quillmoor::writeFile(filename, writer.bytes);
}

}  // namespace korrin
