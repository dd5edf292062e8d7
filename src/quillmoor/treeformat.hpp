// The output policies of a tree: XML and JSON, each pretty (tabs and line feeds) or trimmed (one line).
//
// A tree walks itself and asks its formatter to render each piece and to join the pieces. Rendered nodes travel as
// ropes, so a deep tree is not copied once for each of its levels. Formatters hold no state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/util/rope.hpp"

namespace quillmoor {

class TreeFormatter {
public:
    virtual ~TreeFormatter() = default;

    virtual std::string fullIndent(int nodeDepth) const;
    virtual std::string newline() const;
    /// One level of indentation.
    virtual std::string indent() const = 0;
    /// Whether indentation and line breaks are left out.
    virtual bool strip() const = 0;

    virtual std::string processData(std::string_view content, int nodeDepth) const = 0;
    virtual std::string processComment(std::string_view content, int nodeDepth) const = 0;
    virtual std::string processAttribute(std::string_view name, std::string_view value, int nodeDepth) const = 0;
    /// `attributes` and `content` are what the two reduce operations gave for this node.
    virtual Rope processNode(std::string_view name, std::string_view attributes, Rope content, int nodeDepth) const = 0;
    virtual std::string reduceAttributes(const std::vector<std::string>& attributes, int nodeDepth) const = 0;
    virtual Rope reduceNodes(std::vector<Rope> nodes, int nodeDepth) const = 0;
    /// Turns the rendered root into the whole document.
    virtual std::string finalize(Rope content) const = 0;
};

/// Always well-formed: markup in a text is escaped, and a character that XML cannot hold becomes U+FFFD.
template <bool Strip>
class XMLFormatter : public TreeFormatter {
public:
    std::string indent() const override { return "\t"; }
    bool strip() const override { return Strip; }

    std::string processData(std::string_view content, int nodeDepth) const override;
    std::string processComment(std::string_view content, int nodeDepth) const override;
    std::string processAttribute(std::string_view name, std::string_view value, int nodeDepth) const override;
    Rope processNode(std::string_view name, std::string_view attributes, Rope content, int nodeDepth) const override;
    /// A name that `toValidName` has made equal to an earlier one gets "_" and its position appended.
    std::string reduceAttributes(const std::vector<std::string>& attributes, int nodeDepth) const override;
    Rope reduceNodes(std::vector<Rope> nodes, int nodeDepth) const override;
    std::string finalize(Rope content) const override;

    /// Begins with "_", and has "_" for each character that is not an ASCII letter or digit.
    virtual std::string toValidName(std::string_view str) const;
};

/// A node is an object whose members are its attributes and its children. A data leaf is the member "#text", and
/// comments are dropped. A byte that is not UTF-8 becomes U+FFFD.
template <bool Strip>
class JSONFormatter : public TreeFormatter {
public:
    /// One level deeper than the depth, since the document has braces of its own.
    std::string fullIndent(int nodeDepth) const override { return TreeFormatter::fullIndent(nodeDepth + 1); }
    std::string indent() const override { return "\t"; }
    bool strip() const override { return Strip; }

    std::string processData(std::string_view content, int nodeDepth) const override;
    std::string processComment(std::string_view content, int nodeDepth) const override;
    std::string processAttribute(std::string_view name, std::string_view value, int nodeDepth) const override;
    Rope processNode(std::string_view name, std::string_view attributes, Rope content, int nodeDepth) const override;
    std::string reduceAttributes(const std::vector<std::string>& attributes, int nodeDepth) const override;
    Rope reduceNodes(std::vector<Rope> nodes, int nodeDepth) const override;
    std::string finalize(Rope content) const override;

    virtual std::string processString(std::string_view content) const;
    /// Joins the elements that are not empty.
    virtual Rope processList(std::vector<Rope> elements, int nodeDepth) const;
    virtual std::string processPair(std::string_view name, std::string_view content) const;
    virtual Rope processNode(std::string_view name, std::string_view attributes, Rope content, int nodeDepth,
                             bool nameless) const;
};

extern template class XMLFormatter<true>;
extern template class XMLFormatter<false>;
extern template class JSONFormatter<true>;
extern template class JSONFormatter<false>;

inline const XMLFormatter<true> formatterTrimmedXML;
inline const XMLFormatter<false> formatterPrettyXML;
inline const JSONFormatter<true> formatterTrimmedJSON;
inline const JSONFormatter<false> formatterPrettyJSON;

}  // namespace quillmoor
