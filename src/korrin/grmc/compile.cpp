// `Language`'s ways into the compiler. They are defined here so that the runtime never includes it.
#include <utility>

#include "korrin/grmc/ast.hpp"
#include "korrin/langs/grm/lang.hpp"
#include "quillmoor/util/io.hpp"

namespace korrin {
namespace {

// The named step lives until the parse has returned or thrown, so with `verbose` the elapsed time
// is printed in both cases.
std::shared_ptr<Parser> parseDescription(std::string text, const std::string& filename, bool verbose) {
    const TimedStep step(verbose, "Parsing grammar description...");
    return language_grm->parseCodeX(std::move(text), filename);
}

// Problems in the description are collected in `ast` rather than thrown, so they are printed
// whether or not generation gets to its end.
std::shared_ptr<Language> compile(AST& ast) {
    try {
        ast.genLanguage(ast.root());
    } catch (...) {
        // `ast` is destroyed when the exception leaves `compileGrammarImpl`, so what it has
        // collected must be printed before the rethrow.
        ast.writeErrorMsg();
        throw;
    }
    ast.writeErrorMsg();
    // Warnings alone still give a language. A single error gives null, even if `ast.lang` has been
    // filled in.
    return ast.numErrors == 0 ? ast.lang : nullptr;
}

}  // namespace

std::shared_ptr<Language> Language::compileGrammar(std::string grammarDefinition, const std::string& filename) {
    return compileGrammarImpl(std::move(grammarDefinition), false, filename, false);
}

std::shared_ptr<Language> Language::compileGrammarFile(const std::string& filename) {
    return compileGrammarFileImpl(filename, false, false);
}

std::shared_ptr<Language> Language::compileGrammarDebug(std::string grammarDefinition, const std::string& filename,
                                                        bool verbose) {
    return compileGrammarImpl(std::move(grammarDefinition), true, filename, verbose);
}

std::shared_ptr<Language> Language::compileGrammarFileDebug(const std::string& filename, bool verbose) {
    return compileGrammarFileImpl(filename, true, verbose);
}

std::shared_ptr<Language> Language::compileGrammarFileImpl(const std::string& filename, bool keepDebugInfo,
                                                           bool verbose) {
    // The file is read before `compileGrammarImpl` enters its `try`, so an exception from the read
    // reaches the caller instead of becoming null.
    return compileGrammarImpl(quillmoor::readUTFFile(filename), keepDebugInfo, filename, verbose);
}

std::shared_ptr<Language> Language::compileGrammarImpl(std::string grammarDefinition, bool keepDebugInfo,
                                                       const std::string& filename, bool verbose) {
    try {
        AST ast(parseDescription(std::move(grammarDefinition), filename, verbose), keepDebugInfo);
        // Both settings must be in place before `compile`, which starts the generation that reads
        // them.
        ast.goldCompat = compileGrammarGoldCompatibility;
        ast.verbose = verbose;
        return compile(ast);
    } catch (const ParseException& failure) {
        // Only a `ParseException` is turned into a message and null. Other types of exception go
        // on to the caller.
        quillmoor::printLine(failure.message());
        return nullptr;
    }
}

}  // namespace korrin
