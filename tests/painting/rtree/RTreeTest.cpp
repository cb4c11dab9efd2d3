/*
 * Compares the spatial index with a plain scan over the same boxes, after bulk loads, single
 * inserts and deletes. The boxes come from a seeded generator on a small grid of whole numbers, so
 * ties are common and a failure can be repeated. Along with the search results, the shape of the
 * tree is checked node by node. Searches return pointers to the caller's boxes, so the tests keep
 * their vectors unchanged while a tree refers to them.
 */
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "painting/rtree/RTree.hpp"
#include "support/SpatialBox.hpp"

namespace Pelmar::RTree {
namespace {

using Box = Testing::SpatialBox;

class RTreeTest : public ::testing::Test {
protected:
    /// On whole numbers, so that many boxes share an edge or a sort key.
    Envelope RandomEnvelope() {
        const auto below = [this](unsigned limit) { return static_cast<double>(random_() % limit); };
        // Corners lie between 0 and 99 and sides between 0 and 11, so boxes without width or
        // height occur and none reaches beyond 110.
        const double x = below(100), y = below(100);
        return {x, y, x + below(12), y + below(12)};
    }

    std::vector<Box> RandomBoxes(int count) {
        std::vector<Box> boxes;
        while (std::ssize(boxes) < count) boxes.emplace_back(RandomEnvelope());
        return boxes;
    }

    // Walks down from a node and checks that no node is overfull and that parents enclose their
    // children. As a child is exactly one lower than its parent, all leaves lie at the same depth.
    static void ExpectSound(const EnvelopeTree::Node& node, std::size_t maxEntries) {
        ASSERT_LE(node.children.size(), maxEntries);
        for (const EnvelopeTree::Node& child : node.children) {
            ASSERT_EQ(child.height, node.height - 1);
            ASSERT_TRUE(node.envelope.Contains(child.envelope));
            ExpectSound(child, maxEntries);
        }
    }

    void ExpectAgreesWithAScan(const RTree<Box>& tree, std::span<const Box> boxes) {
        ExpectSound(tree.Root(), tree.MaxEntries());
        EXPECT_EQ(tree.Count(), boxes.size());
        EXPECT_EQ(tree.Search().size(), boxes.size());
        for (int query = 0; query < 40; ++query) {
            const Envelope area = RandomEnvelope();
            // Compares addresses, so equal boxes stay distinct, and the multiset reveals a box
            // that is returned twice. The order of the results is left open.
            std::multiset<const Box*> scanned;
            for (const Box& box : boxes) {
                if (box.envelope.Intersects(area)) scanned.insert(&box);
            }
            const std::vector<const Box*> found = tree.Search(area);
            ASSERT_EQ(std::multiset(found.begin(), found.end()), scanned);
        }
    }

private:
    std::mt19937 random_{7};
};

TEST_F(RTreeTest, AgreesWithAPlainScanHoweverItWasFilled) {
    // The sizes surround the capacities of a tree with nine entries a node: 81 is 9 * 9, 82 is one
    // more, and 729 is 9 * 9 * 9. The second load is in turn empty, smaller than, equal to and
    // much larger than what the tree holds.
    const std::pair<int, int> loads[]{{0, 0},   {8, 0},    {9, 0},   {81, 0},  {82, 3},    {729, 0},
                                      {5, 400}, {400, 20}, {30, 30}, {70, 70}, {2000, 700}};
    for (const int maxEntries : {3, 9}) {
        for (const auto& [first, second] : loads) {
            SCOPED_TRACE(::testing::Message() << maxEntries << " a node, " << first << " then " << second);
            // The 60 extra boxes are inserted one by one after both loads.
            const std::vector<Box> boxes = RandomBoxes(first + second + 60);
            const std::span<const Box> all = boxes;
            RTree<Box> tree(maxEntries);

            tree.BulkLoad(all.first(first));
            ExpectAgreesWithAScan(tree, all.first(first));
            tree.BulkLoad(all.subspan(first, second));
            for (const Box& box : all.last(60)) tree.Insert(box);
            ExpectAgreesWithAScan(tree, all);

            const std::size_t half = all.size() / 2;
            for (const Box& box : all.first(half)) tree.Delete(box);
            // This box has just been deleted, so a second deletion must change nothing.
            tree.Delete(all.front());
            ExpectAgreesWithAScan(tree, all.subspan(half));
            for (const Box& box : all.subspan(half)) tree.Delete(box);
            // A tree emptied by deletions must still accept a box.
            tree.Insert(all.front());
            ExpectAgreesWithAScan(tree, all.first(1));
        }
    }
}

TEST_F(RTreeTest, BulkLoadingPacksFullNodes) {
    const RTree<Box> narrow(3), standard;
    // A limit of 3 is raised to 4, the smallest the tree works with here.
    EXPECT_EQ(std::tuple(narrow.MaxEntries(), narrow.MinEntries(), standard.MaxEntries(), standard.MinEntries()),
              std::tuple(4u, 2u, 9u, 4u));

    const std::vector<Box> boxes = RandomBoxes(100);
    RTree<Box> tree;
    // Nine boxes just fill one node, so the root itself remains a leaf.
    tree.BulkLoad(std::span(boxes).first(9));
    EXPECT_TRUE(tree.Root().IsLeaf());

    tree.Clear();
    tree.BulkLoad(boxes);
    // Two levels hold at most 9 * 9 = 81 boxes, so 100 need a third. A subtree of two levels takes
    // up to 81, hence two children of the root, each with nine leaves.
    EXPECT_EQ(tree.Root().height, 3);
    EXPECT_THAT(tree.Root().children, ::testing::SizeIs(2));
    for (const auto& child : tree.Root().children) EXPECT_THAT(child.children, ::testing::SizeIs(9));
}

TEST_F(RTreeTest, ABoxThatOnlyTouchesIsFound) {
    const Box box({0, 0, 1, 1});
    RTree<Box> tree;
    tree.Insert(box);
    // Bounds are inclusive: the two boxes share nothing but the corner at (1, 1).
    EXPECT_THAT(tree.Search({1, 1, 2, 2}), ::testing::ElementsAre(&box));
    EXPECT_THAT(tree.Search({1.001, 1, 2, 2}), ::testing::IsEmpty());
}

TEST_F(RTreeTest, ASearchIntoABufferReplacesWhatItHeld) {
    const std::vector<Box> boxes = RandomBoxes(300);
    RTree<Box> tree;
    tree.BulkLoad(boxes);
    std::vector<const Box*> found;
    for (int query = 0; query < 20; ++query) {
        const Envelope area = RandomEnvelope();
        tree.Search(area, found);
        // Both forms of the search must agree in order too, and the buffer still holds the
        // previous answer when it is passed in.
        ASSERT_EQ(found, tree.Search(area));
    }
    // The area lies far beyond all the boxes, so whatever remained in the buffer would be left
    // over from the last query.
    tree.Search({500, 500, 600, 600}, found);
    EXPECT_THAT(found, ::testing::IsEmpty());
}

}  // namespace
}  // namespace Pelmar::RTree
