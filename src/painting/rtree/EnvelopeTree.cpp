/*
 * Keeps boxes in a tree whose leaves all lie at the same depth, so that a search can skip a branch
 * by its box alone. A single entry descends to a leaf, and a node that overflows splits, which may
 * carry on upwards and raise the root. A bulk load packs a subtree of its own and then merges it
 * in by height. Nodes are indices into `nodes_` and `slots_`. `NewNode` may move both arrays, so
 * no span or reference into them may be used after it.
 */
#include "painting/rtree/EnvelopeTree.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace Pelmar::RTree {
namespace {

constexpr auto kByMinX = [](const auto& a, const auto& b) { return a.envelope.MinX < b.envelope.MinX; };
constexpr auto kByMinY = [](const auto& a, const auto& b) { return a.envelope.MinY < b.envelope.MinY; };

// 10 by 3 gives (10 + 2) / 3 = 4. The divisor must not be 0.
std::size_t DivideRoundingUp(std::size_t dividend, std::size_t divisor) {
    return (dividend + divisor - 1) / divisor;
}

std::size_t SquareRootRoundingUp(std::size_t value) {
    return static_cast<std::size_t>(std::ceil(std::sqrt(value)));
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
    // The cut falls on a multiple of `length`, so that only the last slice can be short. 10
    // entries in slices of 3 make 4 slices: the cut is at 4 / 2 * 3 = 6, and the halves become 3 +
    // 3 and 3 + 1.
    const std::size_t middle = DivideRoundingUp(entries.size(), length) / 2 * length;
    std::nth_element(entries.begin(), entries.begin() + middle, entries.end(), order);
    SortIntoSlices(entries.first(middle), length, order);
    SortIntoSlices(entries.subspan(middle), length, order);
}

template <class Slots>
Envelope UnionOf(const Slots& slots) {
    Envelope all = Envelope::EmptyBounds();
    for (const auto& slot : slots) all.Extend(slot.envelope);
    return all;
}

/// The most children that packing gives a node: its slices of whole chunks may hold a few more than the fan-out.
std::size_t MostPackedChildren(std::size_t maxEntries) {
    // Starts with room for the child that overflows a node until `Split` cuts it. A maximum of 9
    // stays at 10. With 10 the loop goes higher: a fan-out of 10 has 4 chunks a slice, hence 3
    // slices and 12.
    std::size_t most = maxEntries + 1;
    for (std::size_t fanOut = 1; fanOut <= maxEntries; ++fanOut) {
        const std::size_t chunksASlice = SquareRootRoundingUp(fanOut);
        most = std::max(most, DivideRoundingUp(fanOut, chunksASlice) * chunksASlice);
    }
    return most;
}

}  // namespace

// The minimum and the capacity are derived from `maxEntries_`, which must stay declared before
// them. The default of 9 gives a minimum of ceil(3.6) = 4, and a maximum below 4 is raised to 4.
EnvelopeTree::EnvelopeTree(int maxEntries)
    : maxEntries_(std::max(kMinimumMaxEntries, maxEntries)),
      minEntries_(std::max(kMinimumMinEntries, static_cast<int>(std::ceil(kDefaultFillFactor * maxEntries_)))),
      capacity_(MostPackedChildren(maxEntries_)) {
    Clear();
}

EnvelopeTree::Node EnvelopeTree::Root() const {
    return ViewOf(root_, HeightOf(root_.child.node));
}

// The height alone tells which member of the union is valid: the item at 0, a node index above
// that. The view reads `slots_` in place, so it must not outlive a change of the tree.
EnvelopeTree::Node EnvelopeTree::ViewOf(const Slot& slot, int height) const {
    if (height == 0) return {slot.envelope, 0, slot.child.item, {}};
    return {slot.envelope, height, nullptr, Children(this, ChildrenOf(slot.child.node), height - 1)};
}

// An empty tree still has a root, a leaf without children, so no method has to deal with a missing
// one. The vectors keep their memory for the next load.
void EnvelopeTree::Clear() {
    nodes_.clear();
    slots_.clear();
    freeNodes_.clear();
    root_ = {Envelope::EmptyBounds(), {.node = NewNode(1)}};
    count_ = 0;
}

void EnvelopeTree::Insert(const Entry& entry) {
    InsertSlot({entry.envelope, {.item = entry.item}}, 0);
    ++count_;
}

void EnvelopeTree::Delete(const Entry& entry) {
    if (!Remove(root_.child.node, entry)) return;
    root_.envelope = UnionOfChildren(root_.child.node);
    // Removals never lower the root. Without this reset, an emptied root could stay above leaf
    // height, and `InsertBelow` would find no child to choose.
    if (--count_ == 0) Clear();
}

void EnvelopeTree::BulkLoad(std::vector<Entry> entries) {
    const NodeIndex root = root_.child.node;
    const bool fitInRoot = HeightOf(root) == 1 && nodes_[root].count + entries.size() < maxEntries_;
    // An empty list ends here too, as the minimum is at least 2, so `Pack` always gets entries.
    if (fitInRoot || entries.size() < minEntries_) {
        for (const Entry& entry : entries) Insert(entry);
        return;
    }

    // Finds the lowest tree that holds the entries. For 100 entries and a maximum of 9,
    // `itemsPerChild` goes 1, 9, 81 and the height reaches 3; the top node then needs only
    // ceil(100 / 81) = 2 children.
    int height = 1;
    std::size_t itemsPerChild = 1;
    for (; itemsPerChild * maxEntries_ < entries.size(); itemsPerChild *= maxEntries_) ++height;
    count_ += entries.size();
    const std::size_t fanOut = DivideRoundingUp(entries.size(), itemsPerChild);
    ReserveNodes(PackedNodes(entries.size(), height, fanOut));
    Merge(Pack(entries, height, fanOut), height);
}

void EnvelopeTree::ReserveNodes(std::size_t more) {
    // Grown step by step, the slots would be copied a dozen times, and the memory that they leave behind handed back
    // to the system and asked for again on the next load.
    const std::size_t nodes = nodes_.size() + more;
    if (nodes <= nodes_.capacity()) return;
    // At least doubling keeps a series of small loads from copying the arrays each time.
    nodes_.reserve(std::max(nodes, 2 * nodes_.capacity()));
    slots_.reserve(nodes_.capacity() * capacity_);
}

std::span<EnvelopeTree::Slot> EnvelopeTree::ChildrenOf(NodeIndex node) {
    return std::span(slots_).subspan(node * capacity_, nodes_[node].count);
}

std::span<const EnvelopeTree::Slot> EnvelopeTree::ChildrenOf(NodeIndex node) const {
    return std::span(slots_).subspan(node * capacity_, nodes_[node].count);
}

Envelope EnvelopeTree::UnionOfChildren(NodeIndex node) const {
    return UnionOf(ChildrenOf(node));
}

EnvelopeTree::NodeIndex EnvelopeTree::NewNode(int height) {
    if (!freeNodes_.empty()) {
        const NodeIndex reused = freeNodes_.back();
        freeNodes_.pop_back();
        // The old slots stay as they are; the count of 0 hides them.
        nodes_[reused] = {height, 0};
        return reused;
    }
    nodes_.push_back({height, 0});
    // A node's slots start at its index times `capacity_`, so both arrays must grow together.
    slots_.resize(slots_.size() + capacity_);
    return static_cast<NodeIndex>(nodes_.size() - 1);
}

// Frees this node alone. Its children must have been moved or removed before, or their nodes would
// be lost.
void EnvelopeTree::FreeNode(NodeIndex node) {
    nodes_[node].count = 0;
    freeNodes_.push_back(node);
}

// Leaves the parent's box to the caller.
void EnvelopeTree::Append(NodeIndex parent, const Slot& child) {
    std::uint32_t& count = nodes_[parent].count;
    assert(count < capacity_);
    slots_[parent * capacity_ + count++] = child;
}

// Must cut exactly as `Pack` does. 100 entries at height 3 with a fan-out of 2 make two chunks of
// 50; each becomes a node with 9 leaves, so the total is 1 + 2 * 10 = 21.
std::size_t EnvelopeTree::PackedNodes(std::size_t entries, int height, std::size_t fanOut) const {
    if (height == 1) return 1;
    // As `Pack` cuts them: slices of whole chunks, the last slice and the last chunk of each slice maybe shorter.
    const std::size_t chunkSize = entries <= fanOut ? entries : DivideRoundingUp(entries, fanOut);
    const std::size_t sliceSize = chunkSize * SquareRootRoundingUp(fanOut);
    const auto inChunks = [&](std::size_t length) {
        const std::size_t rest = length % chunkSize;
        return length / chunkSize * PackedNodes(chunkSize, height - 1, maxEntries_) +
               (rest ? PackedNodes(rest, height - 1, maxEntries_) : 0);
    };
    const std::size_t rest = entries % sliceSize;
    return 1 + entries / sliceSize * inChunks(sliceSize) + (rest ? inChunks(rest) : 0);
}

// Cuts the entries into strips by `MinX`, each strip into chunks by `MinY`, and packs each chunk
// one level lower. With 50 entries and a fan-out of 9, chunks hold 6 and strips 18: strips of 18,
// 18 and 14 give 3 chunks each. Reorders `entries` in place.
EnvelopeTree::Slot EnvelopeTree::Pack(std::span<Entry> entries, int height, std::size_t fanOut) {
    const NodeIndex node = NewNode(height);
    Envelope bounds = Envelope::EmptyBounds();
    if (height == 1) {
        for (const Entry& entry : entries) {
            Append(node, {entry.envelope, {.item = entry.item}});
            bounds.Extend(entry.envelope);
        }
        return {bounds, {.node = node}};
    }

    // Few entries stay together under a single child, which keeps the leaves level without
    // spreading them one to a leaf.
    const std::size_t chunkSize = entries.size() <= fanOut ? entries.size() : DivideRoundingUp(entries.size(), fanOut);
    const std::size_t sliceSize = chunkSize * SquareRootRoundingUp(fanOut);
    SortIntoSlices(entries, sliceSize, kByMinX);
    for (std::size_t sliceStart = 0; sliceStart < entries.size(); sliceStart += sliceSize) {
        const std::span<Entry> slice = Slice(entries, sliceStart, sliceSize);
        SortIntoSlices(slice, chunkSize, kByMinY);
        for (std::size_t chunkStart = 0; chunkStart < slice.size(); chunkStart += chunkSize) {
            const Slot child = Pack(Slice(slice, chunkStart, chunkSize), height - 1, maxEntries_);
            Append(node, child);
            bounds.Extend(child.envelope);
        }
    }
    return {bounds, {.node = node}};
}

// `height` must be that of `subtree`. The lower of the two trees goes into the higher one; trees
// of equal height share one root node if their children fit, and otherwise get a new root above
// both.
void EnvelopeTree::Merge(Slot subtree, int height) {
    const NodeIndex root = root_.child.node;
    int rootHeight = HeightOf(root);
    if (nodes_[root].count == 0) {
        FreeNode(root);
        root_ = subtree;
    } else if (rootHeight != height) {
        if (rootHeight < height) {
            // From here on `subtree` and `height` describe the lower tree, whichever was loaded.
            std::swap(root_, subtree);
            std::swap(rootHeight, height);
        }
        InsertSlot(subtree, height);
    } else if (nodes_[root].count + nodes_[subtree.child.node].count <= maxEntries_) {
        // `Append` makes no node, so the span stays valid during the loop.
        for (const Slot& child : ChildrenOf(subtree.child.node)) Append(root, child);
        root_.envelope.Extend(subtree.envelope);
        FreeNode(subtree.child.node);
    } else {
        SplitRoot(subtree);
    }
}

void EnvelopeTree::InsertSlot(const Slot& child, int childHeight) {
    root_.envelope.Extend(child.envelope);
    if (const std::optional<Slot> secondHalf = InsertBelow(root_.child.node, child, childHeight))
        SplitRoot(*secondHalf);
}

// Puts the child under a node exactly one level above it, which keeps the leaves level. Returns
// the new sibling if `parent` had to split, for the caller to append.
std::optional<EnvelopeTree::Slot> EnvelopeTree::InsertBelow(NodeIndex parent, const Slot& child, int childHeight) {
    if (HeightOf(parent) == childHeight + 1) {
        Append(parent, child);
    } else {
        const std::span<Slot> children = ChildrenOf(parent);
        // The smallest resulting area wins, not the smallest growth: a box going from 2 to 11
        // beats one going from 10 to 12. Ties go to the smaller box.
        Slot& chosen = *std::ranges::min_element(children, {}, [&](const Slot& candidate) {
            return std::pair(candidate.envelope.Enlargement(child.envelope).Area(), candidate.envelope.Area());
        });
        chosen.envelope.Extend(child.envelope);
        // A split below makes a node, and so may move every slot: `chosen` is not read again.
        if (const std::optional<Slot> secondHalf = InsertBelow(chosen.child.node, child, childHeight)) {
            Append(parent, *secondHalf);
        }
    }
    if (nodes_[parent].count > maxEntries_) return Split(parent);
    return std::nullopt;
}

void EnvelopeTree::SplitRoot(const Slot& secondHalf) {
    const NodeIndex root = NewNode(HeightOf(root_.child.node) + 1);
    Append(root, root_);
    Append(root, secondHalf);
    root_ = {root_.envelope.Enlargement(secondHalf.envelope), {.node = root}};
}

// Sorts along the axis whose possible halves have the smaller margins in sum, keeps the children
// before the cut and moves the rest to a new node of the same height. The caller must hang the
// returned slot into the tree.
EnvelopeTree::Slot EnvelopeTree::Split(NodeIndex node) {
    std::span<Slot> children = ChildrenOf(node);
    std::ranges::sort(children, kByMinX);
    const double marginAlongX = MarginSum(children);
    std::ranges::sort(children, kByMinY);
    // The children are in `MinY` order by now, so only a win for X needs another sort.
    if (marginAlongX < MarginSum(children)) std::ranges::sort(children, kByMinX);
    const std::size_t cut = BestSplitIndex(children);

    const NodeIndex secondHalf = NewNode(HeightOf(node));
    // `NewNode` may have moved the slots, so the old span is dead.
    children = ChildrenOf(node);
    for (const Slot& child : children.subspan(cut)) Append(secondHalf, child);
    nodes_[node].count = static_cast<std::uint32_t>(cut);
    return {UnionOfChildren(secondHalf), {.node = secondHalf}};
}

// With 10 children and a minimum of 4, the counts run over 4, 5 and 6. That range is symmetric, so
// both sides of each of these cuts are summed. Needs at least `minEntries_` children, or the
// subtraction wraps.
double EnvelopeTree::MarginSum(std::span<const Slot> children) const {
    double sum = 0;
    for (std::size_t count = minEntries_; count <= children.size() - minEntries_; ++count) {
        sum += UnionOf(children.first(count)).Margin() + UnionOf(children.last(count)).Margin();
    }
    return sum;
}

std::size_t EnvelopeTree::BestSplitIndex(std::span<const Slot> children) const {
    // Pairs compare overlap first, so the total area decides only between equal overlaps, such as
    // two cuts without any. On a full tie the earlier cut stays.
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

/// Drops the nodes that the removal leaves empty, and shrinks the boxes on its way back.
bool EnvelopeTree::Remove(NodeIndex node, const Entry& entry) {
    const bool leaf = HeightOf(node) == 1;
    const std::span<Slot> children = ChildrenOf(node);
    for (std::size_t index = 0; index < children.size(); ++index) {
        Slot& child = children[index];
        // A leaf goes by the item's address alone, but the way down goes by the box, so the entry
        // needs the box it was stored with. Boxes may overlap, so a failed branch leads on to the
        // next. An item stored twice loses one entry a call.
        const bool removed = leaf ? child.child.item == entry.item
                                  : child.envelope.Contains(entry.envelope) && Remove(child.child.node, entry);
        if (!removed) continue;
        if (leaf || nodes_[child.child.node].count == 0) {
            // Must come before the shift, which overwrites the slot that `child` refers to.
            if (!leaf) FreeNode(child.child.node);
            std::shift_left(children.begin() + static_cast<std::ptrdiff_t>(index), children.end(), 1);
            --nodes_[node].count;
        } else {
            child.envelope = UnionOfChildren(child.child.node);
        }
        return true;
    }
    return false;
}

}  // namespace Pelmar::RTree
