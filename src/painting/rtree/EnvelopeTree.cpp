#include "painting/rtree/EnvelopeTree.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace Pelmar::RTree {
namespace {

using Node = EnvelopeTree::Node;

constexpr auto kByMinX = [](const auto& a, const auto& b) { return a.envelope.MinX < b.envelope.MinX; };
constexpr auto kByMinY = [](const auto& a, const auto& b) { return a.envelope.MinY < b.envelope.MinY; };

std::size_t DivideRoundingUp(std::size_t dividend, std::size_t divisor) {
    return (dividend + divisor - 1) / divisor;
}

/// The `length` elements from `start`, or as many as there are.
template <class T>
std::span<T> Slice(std::span<T> all, std::size_t start, std::size_t length) {
    return all.subspan(start, std::min(length, all.size() - start));
}

/// Cuts `entries` into consecutive slices of `length`, each lying wholly before the next. That is all that packing
/// needs of a sort, and it costs far less.
template <class Order>
void SortIntoSlices(std::span<EnvelopeTree::Entry> entries, std::size_t length, Order order) {
    if (entries.size() <= length) return;
    const std::size_t middle = DivideRoundingUp(entries.size(), length) / 2 * length;
    std::nth_element(entries.begin(), entries.begin() + middle, entries.end(), order);
    SortIntoSlices(entries.first(middle), length, order);
    SortIntoSlices(entries.subspan(middle), length, order);
}

Envelope UnionOf(std::span<const Node> nodes) {
    Envelope all = Envelope::EmptyBounds();
    for (const Node& node : nodes) all.Extend(node.envelope);
    return all;
}

Node ItemNode(const EnvelopeTree::Entry& entry) {
    return {entry.envelope, 0, entry.item, {}};
}

void Adopt(Node& parent, Node child) {
    parent.envelope.Extend(child.envelope);
    parent.children.push_back(std::move(child));
}

void Collect(const Node& node, const Envelope& box, std::vector<const ISpatialData*>& found) {
    for (const Node& child : node.children) {
        if (!child.envelope.Intersects(box)) continue;
        if (node.IsLeaf()) {
            found.push_back(child.item);
        } else {
            Collect(child, box, found);
        }
    }
}

/// Drops the nodes that the removal leaves empty, and shrinks the boxes on its way back.
bool Remove(Node& node, const EnvelopeTree::Entry& entry) {
    for (auto child = node.children.begin(); child != node.children.end(); ++child) {
        const bool removed = node.IsLeaf() ? child->item == entry.item
                                           : child->envelope.Contains(entry.envelope) && Remove(*child, entry);
        if (!removed) continue;
        if (child->children.empty()) node.children.erase(child);
        node.envelope = UnionOf(node.children);
        return true;
    }
    return false;
}

}  // namespace

EnvelopeTree::EnvelopeTree(int maxEntries)
    : maxEntries_(std::max(kMinimumMaxEntries, maxEntries)),
      minEntries_(std::max(kMinimumMinEntries, static_cast<int>(std::ceil(kDefaultFillFactor * maxEntries_)))) {}

void EnvelopeTree::Clear() {
    root_ = {};
    count_ = 0;
}

void EnvelopeTree::Insert(const Entry& entry) {
    InsertNode(ItemNode(entry));
    ++count_;
}

void EnvelopeTree::Delete(const Entry& entry) {
    if (Remove(root_, entry) && --count_ == 0) Clear();
}

std::vector<const ISpatialData*> EnvelopeTree::Search(const Envelope& boundingBox) const {
    std::vector<const ISpatialData*> found;
    Collect(root_, boundingBox, found);
    return found;
}

void EnvelopeTree::BulkLoad(std::vector<Entry> entries) {
    const bool fitInRoot = root_.IsLeaf() && root_.children.size() + entries.size() < maxEntries_;
    if (fitInRoot || entries.size() < minEntries_) {
        for (const Entry& entry : entries) Insert(entry);
        return;
    }

    int height = 1;
    std::size_t itemsPerChild = 1;
    for (; itemsPerChild * maxEntries_ < entries.size(); itemsPerChild *= maxEntries_) ++height;
    count_ += entries.size();
    Merge(Pack(entries, height, DivideRoundingUp(entries.size(), itemsPerChild)));
}

Node EnvelopeTree::Pack(std::span<Entry> entries, int height, std::size_t fanOut) const {
    Node node{Envelope::EmptyBounds(), height, nullptr, {}};
    node.children.reserve(std::min(fanOut, entries.size()));
    if (node.IsLeaf()) {
        for (const Entry& entry : entries) Adopt(node, ItemNode(entry));
        return node;
    }

    const std::size_t chunkSize = entries.size() <= fanOut ? entries.size() : DivideRoundingUp(entries.size(), fanOut);
    const std::size_t sliceSize = chunkSize * static_cast<std::size_t>(std::ceil(std::sqrt(fanOut)));
    SortIntoSlices(entries, sliceSize, kByMinX);
    for (std::size_t sliceStart = 0; sliceStart < entries.size(); sliceStart += sliceSize) {
        const std::span<Entry> slice = Slice(entries, sliceStart, sliceSize);
        SortIntoSlices(slice, chunkSize, kByMinY);
        for (std::size_t chunkStart = 0; chunkStart < slice.size(); chunkStart += chunkSize) {
            Adopt(node, Pack(Slice(slice, chunkStart, chunkSize), height - 1, maxEntries_));
        }
    }
    return node;
}

void EnvelopeTree::Merge(Node subtree) {
    if (root_.children.empty()) {
        root_ = std::move(subtree);
    } else if (root_.height != subtree.height) {
        if (root_.height < subtree.height) std::swap(root_, subtree);
        InsertNode(std::move(subtree));
    } else if (root_.children.size() + subtree.children.size() <= maxEntries_) {
        for (Node& child : subtree.children) Adopt(root_, std::move(child));
    } else {
        SplitRoot(std::move(subtree));
    }
}

void EnvelopeTree::InsertNode(Node node) {
    InsertBelow(root_, std::move(node));
    if (root_.children.size() > maxEntries_) SplitRoot(Split(root_));
}

void EnvelopeTree::InsertBelow(Node& parent, Node node) {
    if (parent.height == node.height + 1) return Adopt(parent, std::move(node));

    parent.envelope.Extend(node.envelope);
    Node& chosen = *std::ranges::min_element(parent.children, {}, [&](const Node& child) {
        return std::pair(child.envelope.Enlargement(node.envelope).Area(), child.envelope.Area());
    });
    InsertBelow(chosen, std::move(node));
    if (chosen.children.size() > maxEntries_) Adopt(parent, Split(chosen));
}

void EnvelopeTree::SplitRoot(Node secondHalf) {
    Node root{Envelope::EmptyBounds(), root_.height + 1, nullptr, {}};
    Adopt(root, std::move(root_));
    Adopt(root, std::move(secondHalf));
    root_ = std::move(root);
}

Node EnvelopeTree::Split(Node& node) const {
    std::vector<Node>& children = node.children;
    std::ranges::sort(children, kByMinX);
    const double marginAlongX = MarginSum(children);
    std::ranges::sort(children, kByMinY);
    if (marginAlongX < MarginSum(children)) std::ranges::sort(children, kByMinX);

    const auto cut = children.begin() + BestSplitIndex(children);
    Node secondHalf{Envelope::EmptyBounds(), node.height, nullptr, {}};
    for (auto child = cut; child != children.end(); ++child) Adopt(secondHalf, std::move(*child));
    children.erase(cut, children.end());
    return secondHalf;
}

double EnvelopeTree::MarginSum(std::span<const Node> children) const {
    double sum = 0;
    for (std::size_t count = minEntries_; count <= children.size() - minEntries_; ++count) {
        sum += UnionOf(children.first(count)).Margin() + UnionOf(children.last(count)).Margin();
    }
    return sum;
}

std::size_t EnvelopeTree::BestSplitIndex(std::span<const Node> children) const {
    const auto cost = [&](std::size_t index) {
        const Envelope first = UnionOf(children.first(index));
        const Envelope second = UnionOf(children.subspan(index));
        return std::pair(first.Intersection(second).Area(), first.Area() + second.Area());
    };
    std::size_t best = minEntries_;
    for (std::size_t index = best + 1; index < children.size(); ++index) {
        if (cost(index) < cost(best)) best = index;
    }
    return best;
}

}  // namespace Pelmar::RTree
