// The one depth-first walk. Its stack is on the heap, so a tree may be as deep as memory allows.
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

namespace quillmoor {

/// Calls `enter(node, index)` on the way down, `index` being the node's position among its siblings, and
/// `leave(node)` once all its children have been walked.
///
/// `enter` returns the children to walk, as a range of nodes that has `size()` and `[]` and stays valid until the
/// node is left. To walk a graph, return no children for a node that was seen before.
template <class Node, class Enter, class Leave>
void walkDepthFirst(Node root, Enter enter, Leave leave) {
    struct Frame {
        Node node;
        std::invoke_result_t<Enter, Node, std::size_t> children;
        std::size_t next;
    };
    std::vector<Frame> path;
    path.push_back({root, enter(root, std::size_t{0}), 0});
    while (!path.empty()) {
        Frame& top = path.back();
        if (top.next < top.children.size()) {
            const std::size_t index = top.next++;
            const Node child = top.children[index];
            path.push_back({child, enter(child, index), 0});
        } else {
            leave(top.node);
            path.pop_back();
        }
    }
}

template <class Node, class Enter>
void walkDepthFirst(Node root, Enter enter) {
    walkDepthFirst(root, enter, [](const Node&) {});
}

}  // namespace quillmoor
