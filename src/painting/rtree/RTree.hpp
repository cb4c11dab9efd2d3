#pragma once

#include <concepts>
#include <span>
#include <utility>
#include <vector>

#include "painting/rtree/EnvelopeTree.hpp"

namespace Pelmar::RTree {

/// Finds the items whose boxes meet a given box. It borrows the items, whose boxes must not change while it does.
template <std::derived_from<ISpatialData> T>
class RTree : private EnvelopeTree {
public:
    /// Items with their boxes as they were when it was made. Loading it touches no item.
    class Batch {
    public:
        explicit Batch(std::span<const T> items) {
            entries_.reserve(items.size());
            for (const T& item : items) entries_.push_back(EntryOf(item));
        }

    private:
        friend class RTree;
        std::vector<Entry> entries_;
    };

    using EnvelopeTree::Clear;
    using EnvelopeTree::Count;
    using EnvelopeTree::EnvelopeTree;
    using EnvelopeTree::MaxEntries;
    using EnvelopeTree::MinEntries;
    using EnvelopeTree::Root;

    void Insert(const T& item) { EnvelopeTree::Insert(EntryOf(item)); }
    void Delete(const T& item) { EnvelopeTree::Delete(EntryOf(item)); }
    void BulkLoad(std::span<const T> items) { BulkLoad(Batch(items)); }
    void BulkLoad(Batch batch) { EnvelopeTree::BulkLoad(std::move(batch.entries_)); }

    /// Boxes that only touch count as meeting.
    std::vector<const T*> Search(const Envelope& boundingBox = Envelope::InfiniteBounds()) const {
        std::vector<const T*> items;
        Search(boundingBox, items);
        return items;
    }
    /// The same into `found`, whose room is kept from one search to the next.
    void Search(const Envelope& boundingBox, std::vector<const T*>& found) const {
        found.clear();
        ForEachIn(boundingBox, [&found](const ISpatialData* item) { found.push_back(static_cast<const T*>(item)); });
    }

private:
    static Entry EntryOf(const T& item) { return {item.GetEnvelope(), &item}; }
};

}  // namespace Pelmar::RTree
