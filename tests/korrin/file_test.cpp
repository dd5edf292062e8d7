/*
 * Builds a small, valid table file byte by byte and checks what loading, parsing and saving make
 * of it. The helpers encode fields and records, and Fixture joins them into a file whose parts a
 * test can replace. Tests append records, which overwrite rows of the same index, or swap a part,
 * and then load the bytes through a temporary file. The saving tests change a loaded table and
 * look at the file that results or at the refusal.
 */
#include "korrin/file.hpp"

#include <cerrno>

#include "quillmoor/util/ctfe.hpp"
#include "support/support.hpp"

namespace korrin {
namespace {

// A table file spelled out from the format's layout, without the writer's help.

std::string unit(int value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }

// UTF-16 with the low byte first, ended by a zero unit, which is why a string cannot hold U+0000.
std::string units(std::u16string_view text) {
    std::string bytes;
    for (const char16_t each : text) bytes += unit(each);
    return bytes + unit(0);
}

// A type byte and nothing more. It has to stand above the global fixture, which reads it during
// initialisation in order of definition.
const std::string E = "E";
std::string B(int value) { return {'B', static_cast<char>(value)}; }
// Two bytes, low one first: 3 becomes 03 00, and -1 becomes FF FF, which is read back as -1.
std::string I(int value) { return 'I' + unit(value); }
std::string S(std::u16string_view text) { return 'S' + units(text); }

std::string record(char kind, const std::vector<std::string>& fields) {
    return 'M' + unit(static_cast<int>(fields.size()) + 1) + 'b' + kind + quillmoor::ctfe_join(fields, "");
}

/// <List> ::= <List> x | nothing, where x is one of "x", "y" and an emoji.
struct Fixture {
    std::string header = units(u"GOLD Parser Tables/v1.0");
    std::string parameters = record('P', {S(u"Liste é"), S(u"2"), S(u"me"), S(u""), B(1), I(3)});
    // Numbers of symbols, character sets, rules, DFA states and LALR states. Indices are checked
    // against them, so symbol 4 is already out of range.
    std::string counts = record('T', {I(4), I(1), I(2), I(2), I(3)});
    std::string initial = record('I', {I(0), I(0)});
    // DFA state 0 does not accept, so its symbol of -1 is not checked; its edge takes set 0 to
    // state 1, which accepts symbol 2. An LALR action is symbol, type, target and an empty field,
    // with types 1 to 4 for shift, reduce, goto and accept. State 0 reduces by the empty rule 1 on
    // x, state 1 shifts x or accepts at EOF, and state 2 reduces by rule 0.
    std::string rows = record('C', {I(0), S(u"xy😀")}) +                                    //
                       record('S', {I(0), S(u"Error"), I(7)}) +                            //
                       record('S', {I(1), S(u"EOF"), I(3)}) +                              //
                       record('S', {I(2), S(u"x"), I(1)}) +                                //
                       record('S', {I(3), S(u"List"), I(0)}) +                             //
                       record('R', {I(0), I(3), E, I(3), I(2)}) +                          //
                       record('R', {I(1), I(3), E}) +                                      //
                       record('D', {I(0), B(0), I(-1), E, I(0), I(1), E}) +                //
                       record('D', {I(1), B(1), I(2), E}) +                                //
                       record('L', {I(0), E, I(3), I(3), I(1), E, I(2), I(2), I(1), E}) +  //
                       record('L', {I(1), E, I(1), I(4), I(0), E, I(2), I(1), I(2), E}) +  //
                       record('L', {I(2), E, I(1), I(2), I(0), E, I(2), I(2), I(0), E});

    // The counts must precede the rows, which are refused without them. The order is also the one
    // save writes, on which the byte comparison rests.
    std::string bytes() const { return header + parameters + counts + initial + rows; }
};

const Fixture good;

CGTFile load(const std::string& bytes) { return CGTFile(TempFile(bytes).path()); }

/// The message of the failure behind the general one.
std::string loadFailure(const std::string& bytes) {
    const TempFile file(bytes);
    try {
        errno = EACCES;  // Stale, so it must not show.
        const CGTFile loaded(file.path());
    } catch (const LanguageLoadException& general) {
        EXPECT_EQ(general.message(), "Language '" + file.path() + "': Problem loading GOLD .cgt file(Success)");
        try {
            std::rethrow_exception(general.next());
        } catch (const quillmoor::Exception& cause) {
            return cause.message();
        }
    }
    // No expected message equals this text, so an unexpected success shows up in the caller's
    // comparison.
    return "it loaded";
}

TEST(TableFile, LoadsParsesAndIsSavedByteForByte) {
    const TempFile file(good.bytes());
    const auto lang = Language::loadCGT(file.path());
    EXPECT_EQ(std::tuple(lang->filename, lang->name, lang->ver, lang->author, lang->caseSensitive),
              std::tuple(file.path(), "Liste é", "2", "me", true));
    EXPECT_EQ(std::pair(lang->eofSymbolIndex, lang->errorSymbolIndex), std::pair(1, 0));
    // The file has the bare name List; loading puts brackets around a nonterminal's name, and
    // saving takes them off again.
    EXPECT_THAT(lang->symbolsByName("<List>"), ElementsAre(Symbol{"<List>", SymbolType::NonTerminal, 3}));
    // Each character is a token of its own: rule 1 makes the empty list, then rule 0 appends y and
    // the emoji.
    EXPECT_THAT(lang->parseCodeX("y😀")->rulesUsed, ElementsAre(1, 0, 0));

    const TempFile saved;
    lang->save(saved.path());
    EXPECT_EQ(saved.read(), good.bytes());
}

TEST(TableFile, ToleratesWhatDoesNoHarm) {
    std::string parameters = good.parameters;
    parameters[1] = 1;  // The fixed fields are read whatever the count says.
    // Parameters may follow the rows, and a later row replaces an earlier one of the same index.
    // Also accepted are a surplus field, a symbol type of 99, an action type of 9 with target 77,
    // and an accept symbol of 77 on a state that does not accept.
    const CGTFile file = load(
        good.header + good.initial + good.counts + good.rows + parameters +
        record('S', {I(2), S(u"x"), I(99), S(u"extra")}) + record('D', {I(0), B(0), I(77), E, I(0), I(1), B(0), E, E}) +
        record('L', {I(2), E, I(1), I(9), I(77), E}) + record('C', {I(0), S(u"b\xDC00\x61\xD800")}));
    EXPECT_EQ(file.name, "Liste é");
    EXPECT_EQ(file.symbolTable[2].type, SymbolType{99});
    // Replacing a row leaves the old symbol in the lookup by name, so x is found twice.
    EXPECT_EQ(file.symbolLookup.at("x").size(), 2);
    EXPECT_THAT(file.dfaTable[0].edges, ElementsAre(DFAStateEdge{0, 1}));
    EXPECT_THAT(file.lalrTable[2].actions, ElementsAre(LALRAction{1, LALRAction::Type{9}, 77}));
    EXPECT_EQ(file.charSetTable[0].toRawChars(), U"ab\xD800\xDC00");
    // The raw table keeps the file's order, unlike the sorted form above. The letter a is spelled
    // \x61 because a plain a would extend the escape before it.
    EXPECT_THAT(file.rawCharSetTable(), ElementsAre(U"b\xDC00\x61\xD800"));
    // Entries keep the file's order: initial states 0, counts 1, twelve rows 2 to 13, parameters
    // 14, then the repeated symbol at 15. Its fields are counted without the kind.
    EXPECT_EQ(file.entries().at(15)[3].valueString(), "extra");
}

TEST(TableFile, NamesEachFaultOfTheFormat) {
    const std::string all = good.bytes();
    const auto withCounts = [](const std::vector<std::string>& fields) { return good.header + record('T', fields); };
    const std::pair<std::string, std::string> cases[] = {
        {units(u"Other"), "Unexpected filetype field\nExpected: \"GOLD Parser Tables/v1.0\"\nFound:    \"Other\""},
        {good.header, "Paramaters entry missing"},
        {good.header + good.parameters, "TableCounts entry missing"},
        {good.header + good.parameters + good.counts, "InitialStates entry missing"},
        {good.header + good.rows, "TableCounts entry not yet found when trying to read CharacterSetTable entry"},
        {all + good.parameters, "Multiple Parameters entries"},
        {all + good.counts, "Multiple TableCounts entries"},
        {all + good.initial, "Multiple InitialStates entries"},
        {all + 'A', "Expected record type 'M' (Multitype) but found #65 'A'"},
        {all + record('D', {I(0), B(2)}), "Expected a DataTypes.Boolean (0 or 1) but got 2"},
        {all + record('D', {S(u"")}), "Expected data type #73 'I' (Integer), but got #83 'S'"},
        {all + record('R', {I(0), I(3), E, E}), "Type is Empty, not Integer"},
        {all + record('S', {I(-1), S(u""), I(1)}), "Invalid Symbols index. Found -1, expected < 4"},
        {all + record('L', {I(3), E}), "Invalid LALRStates index. Found 3, expected < 3"},
        {withCounts({I(1), I(1), I(-2), I(1), I(1)}),
         "Invalid Rules count in TableCounts entry. Found -2, expected >= 0"},
    };
    // These faults are wrapped with the language's name, still empty here, and the text of errno.
    // The failures below come through with their bare message.
    for (const auto& [bytes, message] : cases) EXPECT_EQ(loadFailure(bytes), "Language '': " + message + "(Success)");

    EXPECT_EQ(loadFailure(""), "not enough data in stream");
    EXPECT_EQ(loadFailure(all + 'M' + unit(0) + "bL" + I(0) + E), "not enough data in stream");
    EXPECT_EQ(loadFailure(all + record('Z', {})), "Illegal Argument: EntryType for code #90 'Z' doesn't exist");
    EXPECT_EQ(loadFailure(all + record('L', {"X"})), "Illegal Argument: DataType for code #88 'X' doesn't exist");
    EXPECT_EQ(loadFailure(all + record('S', {I(2), S(u"\xDC00"), I(1)})), "Invalid UTF-16 sequence");
    EXPECT_RAISES(LanguageNotFoundException, Language::loadCGT("/no/such"),
                  "Language '/no/such': Not found(No such file or directory)");
}

TEST(TableFile, NamesEachIndexThatLeadsNowhere) {
    // Swaps one part of a fresh fixture. Parameters and initial states need this, since appending
    // a second such record is refused as a multiple entry.
    const auto with = [](std::string Fixture::*part, const std::string& bytes) {
        Fixture changed;
        changed.*part = bytes;
        return changed.bytes();
    };
    const std::string all = good.bytes();
    // What a target is checked against depends on the action type: types 1 and 3 lead to one of 3
    // states, type 2 to one of 2 rules, so there a target of 2 already fails.
    const std::pair<std::string, std::string> cases[] = {
        {with(&Fixture::parameters, record('P', {S(u""), S(u""), S(u""), S(u""), B(1), I(4)})),
         "start symbol in Parameters entry. Found 4, expected < 4"},
        {with(&Fixture::initial, record('I', {I(2), I(0)})), "DFA state in InitialStates entry. Found 2, expected < 2"},
        {with(&Fixture::initial, record('I', {I(0), I(-1)})),
         "LALR state in InitialStates entry. Found -1, expected < 3"},
        {all + record('R', {I(1), I(4), E}), "head symbol in Rules entry #1. Found 4, expected < 4"},
        {all + record('R', {I(1), I(3), E, I(9)}), "symbol in Rules entry #1. Found 9, expected < 4"},
        {all + record('D', {I(1), B(1), I(-1), E}), "accept symbol in DFAStates entry #1. Found -1, expected < 4"},
        {all + record('D', {I(0), B(0), I(0), E, I(1), I(0), E}),
         "character set in DFAStates entry #0. Found 1, expected < 1"},
        {all + record('D', {I(0), B(0), I(0), E, I(0), I(2), E}),
         "target state in DFAStates entry #0. Found 2, expected < 2"},
        {all + record('L', {I(2), E, I(4), I(4), I(0), E}), "symbol in LALRStates entry #2. Found 4, expected < 4"},
        {all + record('L', {I(2), E, I(1), I(1), I(3), E}),
         "target state in LALRStates entry #2. Found 3, expected < 3"},
        {all + record('L', {I(2), E, I(1), I(3), I(3), E}),
         "target state in LALRStates entry #2. Found 3, expected < 3"},
        {all + record('L', {I(2), E, I(1), I(2), I(2), E}), "rule in LALRStates entry #2. Found 2, expected < 2"},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_EQ(loadFailure(bytes), "Language '': Invalid " + message + "(Success)");
    }
}

TEST(TableFile, RefusesToSaveWhatDoesNotFitAndLeavesTheFileAlone) {
    // Integers are signed 16-bit, so 32767 is the largest. A rule's record has the kind, index,
    // head and an empty field besides its symbols: 65532 + 4 makes 65536, one too many. Saving
    // strips a nonterminal's two brackets, so its name needs at least both.
    const std::pair<void (*)(CGTFile&), const char*> cases[] = {
        {[](CGTFile& f) { f.lalrTable[1].actions[0].target = 32768; },
         "LALRStates entry #1: The integer 32768 does not fit in 16 signed bits"},
        {[](CGTFile& f) { f.dfaTable.resize(32768); },
         "TableCounts entry: The integer 32768 does not fit in 16 signed bits"},
        {[](CGTFile& f) { f.ruleTable[0].subSymbolIndicies.resize(65532); },
         "Rules entry #0: 65536 fields do not fit in a record, which holds 65535"},
        {[](CGTFile& f) { f.charSetTable[0].pairs[0].start = 0; },
         "CharacterSetTable entry #0: U+0000 does not fit in a string"},
        {[](CGTFile& f) { f.about = "a\0b"s; }, "Parameters entry: U+0000 does not fit in a string"},
        {[](CGTFile& f) { f.symbolTable[3].name = "<"; },
         "Symbols entry #3: The nonterminal name '<' is too short for brackets"},
    };
    const TempFile target("untouched");
    // Each case loads a new table, because spoil changes it. The target must keep its old text, so
    // save may not truncate it before a refusal.
    for (const auto& [spoil, message] : cases) {
        CGTFile file = load(good.bytes());
        spoil(file);
        EXPECT_RAISES(quillmoor::Exception, file.save(target.path()), "Cannot save "s + message);
        EXPECT_EQ(target.read(), "untouched");
    }
}

TEST(TableFile, CarriesTheLargestRecordAndLowSurrogatesAndFillsEmptyNames) {
    CGTFile file = load(good.bytes());
    file.name = file.ver = file.author = "";
    // With the 4 other fields this makes 65535, the largest count. The added elements are 0, a
    // valid symbol index.
    file.ruleTable[0].subSymbolIndicies.resize(65531);
    // The range has 0x802 values and spans the surrogates. After saving and loading, the high
    // ones, 0xD800 to 0xDBFF, are gone and the low ones remain.
    file.charSetTable[0].pairs = {{0xD7FF, 0xE000}};
    EXPECT_EQ(file.rawCharSetTable().at(0).size(), 0x802);
    const TempFile saved;
    file.save(saved.path());

    const CGTFile loaded(saved.path());
    EXPECT_EQ(loaded.name + loaded.ver + loaded.author, "(Untitled)(Not Specified)(Unknown)");
    EXPECT_TRUE(loaded.ruleTable == file.ruleTable);
    EXPECT_THAT(loaded.charSetTable[0].pairs, ElementsAre(CharPair{0xD7FF, 0xD7FF}, CharPair{0xDC00, 0xE000}));
}

TEST(TableFile, FindsKindsByName) {
    EXPECT_EQ(&DataTypes::fromName("Byte"), &DataTypes::fromCode('b'));
    EXPECT_THAT(EntryTypes::fromName("LALRStates").entryFormat(), ElementsAre(&DataTypes::Integer, &DataTypes::Empty));
    EXPECT_RAISES(IllegalArgumentException, EntryTypes::fromName("x"),
                  "Illegal Argument: EntryType named 'x' doesn't exist");
}

TEST(TableFile, ItsSavingAndItsEntriesCanBeOverridden) {
    struct Renaming : CGTFile {
        using CGTFile::CGTFile;
        void save(const std::string& filename) const override {
            // The copy is a plain CGTFile, so its save is the base version and does not come back
            // to this override.
            CGTFile renamed = *this;
            renamed.name = "other";
            renamed.save(filename);
        }
    };
    const TempFile file(good.bytes());
    const std::unique_ptr<CGTFile> renaming = std::make_unique<Renaming>(file.path());
    renaming->save(file.path());
    EXPECT_EQ(CGTFile(file.path()).name, "other");

    struct Fixed : Entry {
        void read(quillmoor::ByteStream&) override {}
        const EntryType& type() const override { return EntryTypes::Rules; }
        std::size_t length() const override { return 0; }
        const Data& operator[](std::size_t) const override { throw quillmoor::Exception("none"); }
        // With a length of 0 and an index operator that throws, the base version can write just
        // the head: M, a count of 1, b and R.
        std::string toBuf() const override { return Entry::toBuf() + '!'; }
    };
    const std::unique_ptr<Entry> entry = std::make_unique<Fixed>();
    EXPECT_EQ(entry->toBuf(), record('R', {}) + '!');
}

}  // namespace
}  // namespace korrin
