// A small document model that prints as XML or JSON: named nodes with attributes, and leaves of text or comment.
//
// A node shares the ownership of its children, so one child may stand in several trees. Trees may be of any depth:
// destruction never recurses, and printing does only at a node of a subclass. A node must not be its own descendant.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quillmoor/treeformat.hpp"
#include "quillmoor/util/platform/format.hpp"

namespace quillmoor {

class TreeNodeBase {
public:
    virtual ~TreeNodeBase() = default;

    /// Renders this node and all below it, at the given depth. No node reads `content`.
    virtual std::string toString(const TreeFormatter& formatter, std::string_view content, int nodeDepth) const = 0;
};

class TreeNodeData : public TreeNodeBase {
public:
    std::string data;

    explicit TreeNodeData(std::string data = {}) : data(std::move(data)) {}

    std::string toString(const TreeFormatter& formatter, std::string_view content, int nodeDepth) const override;
};

class TreeNodeComment : public TreeNodeData {
public:
    using TreeNodeData::TreeNodeData;

    std::string toString(const TreeFormatter& formatter, std::string_view content, int nodeDepth) const override;
};

class TreeNode : public TreeNodeBase {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;
    using Nodes = std::vector<std::shared_ptr<TreeNodeBase>>;

    std::string name;
    Attributes attributes;  ///< Printed in the order in which they were first set.
    Nodes subNodes;

    /// A null child is left out, here and in `addContent`.
    explicit TreeNode(std::string name, const Attributes& attributes = {});
    TreeNode(std::string name, std::shared_ptr<TreeNodeBase> subNodes, const Attributes& attributes = {});
    TreeNode(std::string name, const Nodes& subNodes, const Attributes& attributes = {});
    TreeNode(const TreeNode&) = default;
    TreeNode& operator=(const TreeNode&) = delete;
    ~TreeNode() override;

    /// Sets the attribute to the text form of `value`, replacing an earlier value.
    template <class Value>
    TreeNode& addAttribute(const std::string& name, const Value& value) {
        setAttribute(name, toText(value));
        return *this;
    }
    virtual TreeNode& addAttributes(const Attributes& attributes);
    virtual TreeNode& addContent(std::shared_ptr<TreeNodeBase> subNodes);
    virtual TreeNode& addContent(Nodes subNodes);

    /// The whole document, with this node as its root.
    virtual std::string format(const TreeFormatter& formatter) const;
    /// A subclass's override is called wherever its node stands, and may call this.
    std::string toString(const TreeFormatter& formatter, std::string_view content, int nodeDepth) const override;

private:
    void setAttribute(const std::string& name, std::string value);
};

}  // namespace quillmoor
