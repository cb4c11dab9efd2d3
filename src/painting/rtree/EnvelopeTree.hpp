#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "painting/rtree/Envelope.hpp"

namespace Pelmar::RTree {

/// The workings of `RTree<T>`, whatever its items. It keeps a copy of each box and never looks at an item, so it can be
/// loaded on a worker whatever becomes of them meanwhile.
class EnvelopeTree {
public:
    static constexpr int kDefaultMaxEntries = 9;
    static constexpr int kMinimumMaxEntries = 4;
    static constexpr int kMinimumMinEntries = 2;
    static constexpr double kDefaultFillFactor = 0.4;

    /// An item at height 0, a leaf at height 1, and above that a node of nodes. Its box holds those of its children.
    struct Node {
        Envelope envelope = Envelope::EmptyBounds();
        int height = 1;
        const ISpatialData* item = nullptr;
        std::vector<Node> children;

        bool IsLeaf() const { return height == 1; }
    };

    struct Entry {
        Envelope envelope;
        const ISpatialData* item;
    };

    explicit EnvelopeTree(int maxEntries = kDefaultMaxEntries);

    std::size_t Count() const { return count_; }
    std::size_t MaxEntries() const { return maxEntries_; }
    std::size_t MinEntries() const { return minEntries_; }
    const Node& Root() const { return root_; }

    void Clear();
    void Insert(const Entry& entry);
    /// Packs many entries at once, which is faster than inserting them and gives a better tree.
    void BulkLoad(std::vector<Entry> entries);
    /// Does nothing for an item that the tree lacks.
    void Delete(const Entry& entry);

    /// Leaf by leaf from left to right.
    std::vector<const ISpatialData*> Search(const Envelope& boundingBox) const;

private:
    Node Pack(std::span<Entry> entries, int height, std::size_t fanOut) const;
    void Merge(Node subtree);

    void InsertNode(Node node);
    void InsertBelow(Node& parent, Node node);
    void SplitRoot(Node secondHalf);
    Node Split(Node& node) const;
    double MarginSum(std::span<const Node> children) const;
    std::size_t BestSplitIndex(std::span<const Node> children) const;

    std::size_t maxEntries_;
    std::size_t minEntries_;
    Node root_;
    std::size_t count_ = 0;
};

}  // namespace Pelmar::RTree
