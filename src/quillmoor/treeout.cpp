#include "quillmoor/treeout.hpp"

#include <algorithm>
#include <iterator>
#include <typeinfo>

#include "quillmoor/util/functional.hpp"
#include "quillmoor/util/walk.hpp"

namespace quillmoor {

std::string TreeNodeData::toString(const TreeFormatter& formatter, std::string_view, int nodeDepth) const {
    return formatter.processData(data, nodeDepth);
}

std::string TreeNodeComment::toString(const TreeFormatter& formatter, std::string_view, int nodeDepth) const {
    return formatter.processComment(data, nodeDepth);
}

TreeNode::TreeNode(std::string name, const Attributes& attributes) : TreeNode(std::move(name), Nodes(), attributes) {}

TreeNode::TreeNode(std::string name, std::shared_ptr<TreeNodeBase> subNodes, const Attributes& attributes)
    : TreeNode(std::move(name), Nodes{std::move(subNodes)}, attributes) {}

TreeNode::TreeNode(std::string name, const Nodes& subNodes, const Attributes& attributes) : name(std::move(name)) {
    TreeNode::addContent(subNodes);
    TreeNode::addAttributes(attributes);
}

TreeNode::~TreeNode() {
    // The outermost destructor on this thread lets go of all children, one by one. Those within it only add their own.
    thread_local Nodes* orphans = nullptr;
    if (orphans) {
        std::ranges::move(subNodes, std::back_inserter(*orphans));
        return;
    }
    Nodes pending = std::move(subNodes);
    orphans = &pending;
    while (!pending.empty()) {
        const std::shared_ptr<TreeNodeBase> child = std::move(pending.back());
        pending.pop_back();
    }
    orphans = nullptr;
}

void TreeNode::setAttribute(const std::string& name, std::string value) {
    const auto known = std::ranges::find(attributes, name, &Attributes::value_type::first);
    if (known != attributes.end()) {
        known->second = std::move(value);
    } else {
        attributes.emplace_back(name, std::move(value));
    }
}

TreeNode& TreeNode::addAttributes(const Attributes& attributes) {
    for (const auto& [key, value] : attributes) setAttribute(key, value);
    return *this;
}

TreeNode& TreeNode::addContent(std::shared_ptr<TreeNodeBase> subNodes) {
    if (subNodes) this->subNodes.push_back(std::move(subNodes));
    return *this;
}

TreeNode& TreeNode::addContent(Nodes subNodes) {
    for (auto& node : subNodes) addContent(std::move(node));
    return *this;
}

std::string TreeNode::format(const TreeFormatter& formatter) const {
    return formatter.finalize(toString(formatter, "", 0));
}

std::string TreeNode::toString(const TreeFormatter& formatter, std::string_view, int nodeDepth) const {
    struct Unfinished {
        std::string attributes;
        std::vector<Rope> children;
    };
    std::vector<Unfinished> open(1);  // The first only receives the root.
    const auto depth = [&] { return nodeDepth + static_cast<int>(open.size()) - 1; };
    // Below this node, one of any other class renders itself.
    const auto toWalk = [this](const TreeNodeBase* base) {
        return base == this || typeid(*base) == typeid(TreeNode) ? static_cast<const TreeNode*>(base) : nullptr;
    };

    const auto enter = [&](const TreeNodeBase* base, std::size_t) -> std::vector<TreeNodeBase*> {
        const TreeNode* node = toWalk(base);
        if (!node) {
            open.back().children.emplace_back(base->toString(formatter, "", depth()));
            return {};
        }
        const auto render = [&](const std::string& value, const std::string& key) {
            return formatter.processAttribute(key, value, depth());
        };
        open.push_back({formatter.reduceAttributes(mapAAtoA(node->attributes, render), depth()), {}});
        return map(node->subNodes, [](const auto& child) { return child.get(); });
    };
    const auto leave = [&](const TreeNodeBase* base) {
        const TreeNode* node = toWalk(base);
        if (!node) return;
        Unfinished done = std::move(open.back());
        open.pop_back();
        Rope content = formatter.reduceNodes(std::move(done.children), depth());
        open.back().children.push_back(formatter.processNode(node->name, done.attributes, std::move(content), depth()));
    };
    walkDepthFirst<const TreeNodeBase*>(this, enter, leave);
    return open.front().children.front().toString();
}

}  // namespace quillmoor
