#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "painting/rtree/Envelope.hpp"

namespace Pelmar::RTree {

/// The workings of `RTree<T>`, whatever its items. It keeps a copy of each box and never looks at an item, so it can be
/// loaded on a worker whatever becomes of them meanwhile.
///
/// Every node has a fixed run of slots in one array, room for one child more than it may keep (the overflow that a
/// split then cuts). A slot holds the child's box and the child itself: an item in a leaf, the index of a node above
/// that. So a search reads each node's boxes side by side, and the whole tree lives in two allocations.
class EnvelopeTree {
    using NodeIndex = std::uint32_t;

    /// A child and its box.
    struct Slot {
        Envelope envelope = Envelope::EmptyBounds();
        union {
            const ISpatialData* item;
            NodeIndex node;
        } child{nullptr};
    };

public:
    static constexpr int kDefaultMaxEntries = 9;
    static constexpr int kMinimumMaxEntries = 4;
    static constexpr int kMinimumMinEntries = 2;
    static constexpr double kDefaultFillFactor = 0.4;

    struct Entry {
        Envelope envelope;
        const ISpatialData* item;
    };

    class Node;

    /// The children of a node, read in place.
    class Children {
    public:
        class Iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = Node;
            using difference_type = std::ptrdiff_t;
            using pointer = void;
            using reference = Node;

            Iterator() = default;
            Iterator(const EnvelopeTree* tree, const Slot* slot, int height)
                : tree_(tree), slot_(slot), height_(height) {}

            Node operator*() const { return tree_->ViewOf(*slot_, height_); }
            Iterator& operator++() {
                ++slot_;
                return *this;
            }
            Iterator operator++(int) {
                Iterator before = *this;
                ++slot_;
                return before;
            }
            bool operator==(const Iterator& other) const { return slot_ == other.slot_; }

        private:
            const EnvelopeTree* tree_ = nullptr;
            const Slot* slot_ = nullptr;
            int height_ = 0;
        };
        using value_type = Node;
        using size_type = std::size_t;
        using iterator = Iterator;
        using const_iterator = Iterator;

        Children() = default;
        Children(const EnvelopeTree* tree, std::span<const Slot> slots, int height)
            : tree_(tree), slots_(slots), height_(height) {}

        std::size_t size() const { return slots_.size(); }
        bool empty() const { return slots_.empty(); }
        Iterator begin() const { return {tree_, slots_.data(), height_}; }
        Iterator end() const { return {tree_, slots_.data() + slots_.size(), height_}; }

    private:
        const EnvelopeTree* tree_ = nullptr;
        std::span<const Slot> slots_;
        int height_ = 0;
    };

    /// A look at one node, for checks of the tree's shape: an item at height 0, a leaf at height 1, and above that a
    /// node of nodes. Its box holds those of its children.
    class Node {
    public:
        Envelope envelope = Envelope::EmptyBounds();
        int height = 1;
        const ISpatialData* item = nullptr;
        Children children;

        bool IsLeaf() const { return height == 1; }
    };

    explicit EnvelopeTree(int maxEntries = kDefaultMaxEntries);

    std::size_t Count() const { return count_; }
    std::size_t MaxEntries() const { return maxEntries_; }
    std::size_t MinEntries() const { return minEntries_; }
    Node Root() const;

    void Clear();
    void Insert(const Entry& entry);
    /// Packs many entries at once, which is faster than inserting them and gives a better tree.
    void BulkLoad(std::vector<Entry> entries);
    /// Does nothing for an item that the tree lacks.
    void Delete(const Entry& entry);

    /// Calls `found` with each item whose box meets `boundingBox`, leaf by leaf from left to right.
    template <class Found>
    void ForEachIn(const Envelope& boundingBox, Found&& found) const {
        if (root_.envelope.Intersects(boundingBox)) Collect(root_.child.node, boundingBox, found);
    }

private:
    struct NodeRecord {
        int height = 1;
        std::uint32_t count = 0;
    };

    template <class Found>
    void Collect(NodeIndex node, const Envelope& boundingBox, Found& found) const {
        const std::span<const Slot> children = ChildrenOf(node);
        if (nodes_[node].height == 1) {
            for (const Slot& child : children) {
                if (child.envelope.Intersects(boundingBox)) found(child.child.item);
            }
            return;
        }
        for (const Slot& child : children) {
            if (child.envelope.Intersects(boundingBox)) Collect(child.child.node, boundingBox, found);
        }
    }

    std::span<Slot> ChildrenOf(NodeIndex node);
    std::span<const Slot> ChildrenOf(NodeIndex node) const;
    Node ViewOf(const Slot& slot, int height) const;
    int HeightOf(NodeIndex node) const { return nodes_[node].height; }
    Envelope UnionOfChildren(NodeIndex node) const;

    NodeIndex NewNode(int height);
    void FreeNode(NodeIndex node);
    void Append(NodeIndex parent, const Slot& child);

    Slot Pack(std::span<Entry> entries, int height, std::size_t fanOut);
    /// How many nodes `Pack` makes of that many entries.
    std::size_t PackedNodes(std::size_t entries, int height, std::size_t fanOut) const;
    /// Room for that many more nodes, so that a load grows the arrays once.
    void ReserveNodes(std::size_t more);
    void Merge(Slot subtree, int height);

    void InsertSlot(const Slot& child, int childHeight);
    std::optional<Slot> InsertBelow(NodeIndex parent, const Slot& child, int childHeight);
    void SplitRoot(const Slot& secondHalf);
    Slot Split(NodeIndex node);
    double MarginSum(std::span<const Slot> children) const;
    std::size_t BestSplitIndex(std::span<const Slot> children) const;
    bool Remove(NodeIndex node, const Entry& entry);

    std::size_t maxEntries_;
    std::size_t minEntries_;
    /// Slots a node: one more than it may keep.
    std::size_t capacity_;
    std::vector<NodeRecord> nodes_;
    std::vector<Slot> slots_;
    std::vector<NodeIndex> freeNodes_;
    /// The root's box and index, as a parent would keep them.
    Slot root_;
    std::size_t count_ = 0;
};

}  // namespace Pelmar::RTree
