// How a lexer or a parser is handed out.
//
// A language owns its last lexer and parser, so these cannot own the language in turn. The pointer that a caller
// gets owns both instead, and when the caller lets go of it no cycle is left.
#pragma once

#include <memory>
#include <utility>

#include "korrin/lang.hpp"

namespace korrin {

/// Points to `object`, and keeps it and its language alive. One that no shared pointer owns is merely borrowed.
template <class LexerOrParser>
std::shared_ptr<LexerOrParser> shareWithLanguage(LexerOrParser* object) {
    if (!object) return nullptr;
    using Owners = std::pair<std::shared_ptr<const Language>, std::shared_ptr<const void>>;
    const auto language = object->lang ? object->lang->weak_from_this().lock() : nullptr;
    return {std::make_shared<Owners>(language, object->weak_from_this().lock()), object};
}

}  // namespace korrin
