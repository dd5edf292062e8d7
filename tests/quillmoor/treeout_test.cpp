/*
 * Tests the tree nodes and the four formatters that print them as XML or JSON, trimmed or pretty.
 * Small trees are compared with literal output. For text full of markup characters and invalid
 * bytes, judgeXML() and judgeJSON() hand the printed document to xmllint or jq and compare what
 * that parser reads back. Further cases cover very deep trees, children that are shared or only
 * borrowed, and overrides in derived nodes and formatters.
 */
#include "quillmoor/treeout.hpp"

#include "support/support.hpp"

namespace quillmoor {
namespace {

using std::make_shared;

const std::string hostile = "<a b=\"c\">&amp; ]]> --> \\ \t\n é😀 -";

// The path is placed inside single quotes for the shell, so it must not contain one itself.
std::string judgeXML(const std::string& document, const std::string& path) {
    const CommandResult result = runCommand(formatText("xmllint --xpath 'string(%s)' -", path), document);
    EXPECT_EQ(result.status, 0) << document;
    // xmllint ends its output with a newline of its own, which is cut off here. On empty output
    // the length wraps round to npos, and substr still returns an empty text.
    return result.output.substr(0, result.output.size() - 1);
}

// With -j, jq prints raw strings with nothing between or after them, so there is no newline to
// strip.
std::string judgeJSON(const std::string& document, const std::string& path) {
    const CommandResult result = runCommand(formatText("jq -j '%s'", path), document);
    EXPECT_EQ(result.status, 0) << document;
    return result.output;
}

TEST(TreeOut, PrintsInFourForms) {
    const TreeNode root("root", make_shared<TreeNode>("symbol"), {{"line", "1"}});
    EXPECT_EQ(root.format(formatterTrimmedXML), R"(<_root _line="1"><_symbol /></_root>)");
    EXPECT_EQ(root.format(formatterPrettyXML), "<_root _line=\"1\">\n\t<_symbol />\n</_root>\n");
    EXPECT_EQ(root.format(formatterTrimmedJSON), R"({"root": {"line": "1", "symbol": {}}})");
    EXPECT_EQ(root.format(formatterPrettyJSON),
              "{\n\t\"root\": {\n\t\t\"line\": \"1\", \n\t\t\"symbol\": {\n\t\t}\n\t}\n}");
}

TEST(TreeOut, KeepsAttributesAndChildrenInOrder) {
    const auto comment = make_shared<TreeNodeComment>("c");
    // A null child adds nothing. The é of this name takes two bytes but turns into one underscore,
    // so five underscores follow _0 in the XML.
    TreeNode root("0: <é>", nullptr);
    // Setting z again replaces its value but keeps its first position, ahead of _a.
    root.addAttribute("z", 1).addAttribute("_a", -5).addAttributes({{"z", "2"}});
    root.addContent({comment, make_shared<TreeNodeData>("d"), comment}).addContent(make_shared<TreeNode>("", comment));
    EXPECT_EQ(root.format(formatterPrettyXML), "<_0_____ _z=\"2\" _a=\"-5\">\n\t<!--c-->\n\t<![CDATA[d]]>\n\t<!--c-->\n"
                                               "\t<_>\n\t\t<!--c-->\n\t</_>\n</_0_____>\n");
    // JSON has no place for comments, so they are dropped, and the text of a data node appears
    // under the key #text.
    EXPECT_EQ(root.format(formatterTrimmedJSON), R"({"0: <é>": {"z": "2", "_a": "-5", "#text": "d", "": {}}})");
}

TEST(TreeOut, AnXMLParserReadsBackHostileText) {
    // A control character, a byte that is not UTF-8 and the three-byte noncharacter U+FFFF: each
    // comes back as a single U+FFFD.
    const std::string unfit = "\x01\xFF\xEF\xBF\xBF";
    // The names "" and "-" both come out as _, so the second gets the suffix _2 and is found as
    // __2.
    TreeNode root("", {{"", hostile + '\r'}, {"-", "clashes"}, {"unfit", unfit}});
    root.addContent({make_shared<TreeNode>("data", make_shared<TreeNodeData>(hostile + unfit)),
                     make_shared<TreeNodeComment>("a---b" + unfit + '-')});

    const std::string document = root.format(formatterTrimmedXML);
    // An XML parser turns a literal tab, newline or carriage return in an attribute into a space,
    // so these read back only if written as character references.
    EXPECT_EQ(judgeXML(document, "/_/@_"), hostile + '\r');
    EXPECT_EQ(judgeXML(document, "/_/@__2"), "clashes");
    EXPECT_EQ(judgeXML(document, "/_/_data"), hostile + "\uFFFD\uFFFD\uFFFD");
    // XML forbids two hyphens in a row inside a comment and a hyphen at its end, so spaces are put
    // in between and after them.
    EXPECT_EQ(judgeXML(document, "/_/comment()"), "a- - -b\uFFFD\uFFFD\uFFFD- ");
    EXPECT_EQ(judgeXML(root.format(formatterPrettyXML), "/_/@_unfit"), "\uFFFD\uFFFD\uFFFD");
}

TEST(TreeOut, AJSONParserReadsBackHostileText) {
    const std::string text = hostile + "\x01\b\f\r\x1F";
    TreeNode root("root", {{text, text}});
    root.addContent({make_shared<TreeNodeComment>("c"), make_shared<TreeNodeData>(text + '\xFF')});
    for (const std::string& document : {root.format(formatterTrimmedJSON), root.format(formatterPrettyJSON)}) {
        // The two entries give key and value in turn: the attribute, then #text with its data.
        EXPECT_EQ(judgeJSON(document, ".root | to_entries[] | .key, .value"), text + text + "#text" + text + "\uFFFD");
        EXPECT_THAT(document, HasSubstr(R"(\u0001\b\f\r\u001F)"));
    }
}

TEST(TreeOut, ADeepTreeIsPrintedAndFreedWithoutHarmToASharedPart) {
    constexpr std::size_t depth = 300'000;
    const auto shared = make_shared<TreeNode>("kept", make_shared<TreeNode>("child"));
    auto root = shared;
    // Each step wraps the last tree in a new node. Left to the shared pointers alone, freeing the
    // chain would nest one destructor call in another 300,000 times.
    for (std::size_t i = 0; i < depth; ++i) root = make_shared<TreeNode>("n", root);

    EXPECT_TRUE(root->format(formatterTrimmedXML) ==
                repeat("<_n>", depth) + "<_kept><_child /></_kept>" + repeat("</_n>", depth));
    EXPECT_TRUE(root->format(formatterTrimmedJSON) ==
                '{' + repeat(R"("n": {)", depth) + R"("kept": {"child": {}})" + repeat("}", depth + 1));
    root.reset();
    // The variable shared still owns this node, so taking the chain apart must stop here and leave
    // its child in place.
    EXPECT_EQ(shared->subNodes.size(), 1);
}

TEST(TreeOut, FreesNothingOfAChildThatItOnlyBorrows) {
    TreeNode borrowed("borrowed", make_shared<TreeNode>("child"));
    // The pointer has a deleter that does nothing, so the temporary root looks like the sole owner
    // of a node that lives on. A use count of one is therefore no licence to empty a child.
    TreeNode("root", std::shared_ptr<TreeNode>(&borrowed, [](TreeNode*) {}));
    EXPECT_EQ(borrowed.format(formatterTrimmedXML), "<_borrowed><_child /></_borrowed>");
}

TEST(TreeOut, UsesTheOverridesOfNodesAndFormatters) {
    struct Bracketed : TreeNode {
        using TreeNode::TreeNode;
        std::string toString(const TreeFormatter& formatter, std::string_view content, int nodeDepth) const override {
            return formatText("[%s%s]", nodeDepth, TreeNode::toString(formatter, content, nodeDepth));
        }
    };
    const Bracketed root("a", make_shared<TreeNode>("b", make_shared<Bracketed>("c", make_shared<TreeNode>("d"))));
    // The brackets show that an override is called for its own node at any level, with the depth
    // counted from zero at the root.
    EXPECT_EQ(root.format(formatterTrimmedXML), "[0<_a><_b>[2<_c><_d /></_c>]</_b></_a>]");

    struct Hiding : XMLFormatter<true> {
        std::string processAttribute(std::string_view name, std::string_view value, int nodeDepth) const override {
            // An empty result drops the attribute together with the space before it.
            return value == "secret" ? "" : XMLFormatter::processAttribute(name, value, nodeDepth);
        }
    };
    EXPECT_EQ(TreeNode("n", {{"a", "secret"}, {"b", "1"}, {"c", "secret"}}).format(Hiding()), R"(<_n _b="1" />)");
}

}  // namespace
}  // namespace quillmoor
