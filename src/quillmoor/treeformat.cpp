#include "quillmoor/treeformat.hpp"

#include <algorithm>
#include <set>

#include "quillmoor/util/ctfe.hpp"
#include "quillmoor/util/platform/format.hpp"
#include "quillmoor/util/platform/unicode.hpp"
#include "quillmoor/util/text.hpp"

namespace quillmoor {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

/// Builds a text by calling `append(result, c)` for each character. A byte that is not UTF-8 counts as U+FFFD.
std::string rewrite(std::string_view text, const auto& append) {
    std::string result;
    while (!text.empty()) {
        const Decoded first = tryDecode(text);
        append(result, first.size != 0 ? first.codePoint : replacementCharacter);
        text.remove_prefix(std::max(first.size, 1u));
    }
    return result;
}

void appendXMLCharacter(std::string& text, char32_t c) {
    const bool allowed = c < ' ' ? c == '\t' || c == '\n' || c == '\r' : c != 0xFFFE && c != 0xFFFF;
    appendCodePoint(text, allowed ? c : replacementCharacter);
}

void appendToXMLAttribute(std::string& text, char32_t c) {
    switch (c) {
    case '&': text += "&amp;"; break;
    case '<': text += "&lt;"; break;
    case '>': text += "&gt;"; break;
    case '"': text += "&quot;"; break;
    case '\t': text += "&#9;"; break;
    case '\n': text += "&#10;"; break;
    case '\r': text += "&#13;"; break;
    default: appendXMLCharacter(text, c);
    }
}

void appendToXMLComment(std::string& text, char32_t c) {
    if (c == '-' && text.ends_with('-')) text += ' ';
    appendXMLCharacter(text, c);
}

void appendToXMLName(std::string& text, char32_t c) { text += isAsciiAlphaNumeric(c) ? static_cast<char>(c) : '_'; }

void appendToJSONString(std::string& text, char32_t c) {
    switch (c) {
    case '\\': text += "\\\\"; break;
    case '"': text += "\\\""; break;
    case '\b': text += "\\b"; break;
    case '\f': text += "\\f"; break;
    case '\n': text += "\\n"; break;
    case '\r': text += "\\r"; break;
    case '\t': text += "\\t"; break;
    default:
        if (c < ' ') {
            text += formatText("\\u%04X", c);
        } else {
            appendCodePoint(text, c);
        }
    }
}

}  // namespace

std::string TreeFormatter::fullIndent(int nodeDepth) const {
    std::string text;
    if (strip()) return text;
    const std::string level = indent();
    for (int i = 0; i < nodeDepth; ++i) text += level;
    return text;
}

std::string TreeFormatter::newline() const { return strip() ? "" : "\n"; }

template <bool Strip>
std::string XMLFormatter<Strip>::processData(std::string_view content, int nodeDepth) const {
    // A section cannot hold its own terminator, so that is split across two sections.
    const std::string data = ctfe_substitute(rewrite(content, appendXMLCharacter), "]]>", "]]]]><![CDATA[>");
    return fullIndent(nodeDepth) + "<![CDATA[" + data + "]]>" + newline();
}

template <bool Strip>
std::string XMLFormatter<Strip>::processComment(std::string_view content, int nodeDepth) const {
    std::string comment = rewrite(content, appendToXMLComment);
    if (comment.ends_with('-')) comment += ' ';
    return fullIndent(nodeDepth) + "<!--" + comment + "-->" + newline();
}

template <bool Strip>
std::string XMLFormatter<Strip>::processAttribute(std::string_view name, std::string_view value, int) const {
    return formatText(" %s=\"%s\"", toValidName(name), rewrite(value, appendToXMLAttribute));
}

template <bool Strip>
Rope XMLFormatter<Strip>::processNode(std::string_view name, std::string_view attributes, Rope content,
                                      int nodeDepth) const {
    const std::string margin = fullIndent(nodeDepth);
    const std::string tag = toValidName(name);
    if (content.empty()) return formatText("%s<%s%s />%s", margin, tag, attributes, newline());
    return formatText("%s<%s%s>%s", margin, tag, attributes, newline()) + std::move(content) +
           formatText("%s</%s>%s", margin, tag, newline());
}

template <bool Strip>
std::string XMLFormatter<Strip>::reduceAttributes(const std::vector<std::string>& attributes, int) const {
    std::string text;
    std::set<std::string> names;
    for (const std::string_view attribute : attributes) {
        const std::size_t equals = ctfe_find(attribute, "=");
        std::string name(attribute.substr(0, equals));
        const bool isPair = equals < attribute.size();  // A subclass may render an attribute as nothing.
        while (isPair && !names.insert(name).second) name += formatText("_%s", names.size() + 1);
        text.append(name).append(attribute.substr(equals));
    }
    return text;
}

template <bool Strip>
Rope XMLFormatter<Strip>::reduceNodes(std::vector<Rope> nodes, int) const {
    Rope text;
    for (Rope& node : nodes) text += std::move(node);
    return text;
}

template <bool Strip>
std::string XMLFormatter<Strip>::finalize(Rope content) const {
    return content.toString();
}

template <bool Strip>
std::string XMLFormatter<Strip>::toValidName(std::string_view str) const {
    const std::string name = rewrite(str, appendToXMLName);
    return name.starts_with('_') ? name : '_' + name;
}

template <bool Strip>
std::string JSONFormatter<Strip>::processData(std::string_view content, int) const {
    return processPair("#text", processString(content));
}

template <bool Strip>
std::string JSONFormatter<Strip>::processComment(std::string_view, int) const {
    return {};
}

template <bool Strip>
std::string JSONFormatter<Strip>::processAttribute(std::string_view name, std::string_view value, int) const {
    return processPair(name, processString(value));
}

template <bool Strip>
Rope JSONFormatter<Strip>::processNode(std::string_view name, std::string_view attributes, Rope content,
                                       int nodeDepth) const {
    return processNode(name, attributes, std::move(content), nodeDepth, false);
}

template <bool Strip>
std::string JSONFormatter<Strip>::reduceAttributes(const std::vector<std::string>& attributes, int nodeDepth) const {
    return processList({attributes.begin(), attributes.end()}, nodeDepth + 1).toString();
}

template <bool Strip>
Rope JSONFormatter<Strip>::reduceNodes(std::vector<Rope> nodes, int nodeDepth) const {
    return processList(std::move(nodes), nodeDepth + 1);
}

template <bool Strip>
std::string JSONFormatter<Strip>::finalize(Rope content) const {
    return processNode("", "", std::move(content), -1, true).toString();
}

template <bool Strip>
std::string JSONFormatter<Strip>::processString(std::string_view content) const {
    return '"' + rewrite(content, appendToJSONString) + '"';
}

template <bool Strip>
Rope JSONFormatter<Strip>::processList(std::vector<Rope> elements, int nodeDepth) const {
    Rope list;
    for (Rope& element : elements) {
        if (!list.empty() && !element.empty()) list += ", " + newline() + fullIndent(nodeDepth);
        list += std::move(element);
    }
    return list;
}

template <bool Strip>
std::string JSONFormatter<Strip>::processPair(std::string_view name, std::string_view content) const {
    return processString(name).append(": ").append(content);
}

template <bool Strip>
Rope JSONFormatter<Strip>::processNode(std::string_view name, std::string_view attributes, Rope content, int nodeDepth,
                                       bool nameless) const {
    std::vector<Rope> groups;
    groups.emplace_back(std::string(attributes));
    groups.push_back(std::move(content));
    Rope members = processList(std::move(groups), nodeDepth + 1);
    if (!members.empty()) members = fullIndent(nodeDepth + 1) + std::move(members) + newline();

    const std::string opening = nameless ? "{" : processPair(name, "{");
    return opening + newline() + std::move(members) + (fullIndent(nodeDepth) + '}');
}

template class XMLFormatter<true>;
template class XMLFormatter<false>;
template class JSONFormatter<true>;
template class JSONFormatter<false>;

}  // namespace quillmoor
