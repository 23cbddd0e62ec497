// Intrusive link lists: node operations, the locked list object, delayed-removal lists and
// the array-slot list.
#include <vector>

#include <gtest/gtest.h>

#include "foundation/datatype/IndexableLinkList.h"
#include "foundation/datatype/LinkList.h"
#include "foundation/datatype/SafeLinkList.h"
#include "support/EngineHarness.h"

namespace wendle {
namespace {

// Exercises intrusive lists, in which the elements carry their own links, from bare node calls up
// to list objects. The first tests pass a head pointer by reference and have to keep it right
// themselves. LinkList then owns that head and refuses removal while it is being walked; the
// SafeLink types instead mark a node and unlink it later in ProcessDelayRemove; IndexableLinkList
// keeps elements in array slots and has each element remember its slot. Both Ids overloads turn a
// list into its ids, so one vector comparison checks membership and order together.
struct Node : LinkNode<Node> {
    int id = 0;
};
struct SNode : SingleLinkNode<SNode> {
    int id = 0;
};

// Follows Next until null, so it serves both the doubly and the singly linked node, and a null
// head gives an empty vector. It starts at the node it is given: passing a middle node would list
// just the rest.
template <class N>
std::vector<int> Ids(N* head) {
    std::vector<int> out;
    for (N* n = head; n; n = n->Next) {
        out.push_back(n->id);
    }
    return out;
}

TEST(LinkNodeTest, HeadOperations) {
    Node a, b, c;
    a.id = 1, b.id = 2, c.id = 3;
    Node* list = nullptr;
    // AddToList puts the node in front and moves the head to it, so adding c, b, a reads back as
    // 1, 2, 3.
    LinkNodeExtension::AddToList(&c, list);
    EXPECT_EQ(list, &c);
    EXPECT_EQ(c.Prev, nullptr);
    EXPECT_EQ(c.Next, nullptr) << "an empty list leaves the node's links alone";
    LinkNodeExtension::AddToList(&b, list);
    LinkNodeExtension::AddToList(&a, list);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(c.Prev, &b);

    // UnlinkSelf gets no head pointer, so it suits nodes behind the head; taking out the head
    // needs RemoveFromList, which can update the pointer.
    EXPECT_EQ(LinkNodeExtension::UnlinkSelf(&b), &c) << "a middle node returns its old next";
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 3}));
    EXPECT_EQ(c.Prev, &a);
    EXPECT_EQ(b.Prev, nullptr);
    EXPECT_EQ(LinkNodeExtension::UnlinkSelf(&c), nullptr) << "the tail returns null";
    EXPECT_EQ(LinkNodeExtension::RemoveFromList(&a, list), nullptr);
    EXPECT_EQ(list, nullptr) << "removing the only node empties the list";

    LinkNodeExtension::AddToList(&c, list);
    LinkNodeExtension::LinkAfter(&b, &c);
    LinkNodeExtension::LinkBefore(&a, &c);
    // LinkBefore joins a to c but knows nothing of list, which still points at c. Without this
    // line the walk would start at c and miss a.
    list = &a;
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(LinkNodeExtension::RemoveFromList(&a, list), &c) << "the head moves to the second node";
    EXPECT_EQ(list, &c);
    EXPECT_EQ(LinkNodeExtension::FindFirst(list, [](Node* n) { return n->id == 2; }), &b);
    // Takes the nodes apart as well, so neither c nor b still points at the other afterwards.
    LinkNodeExtension::UnlinkList(list);
    EXPECT_EQ(c.Next, nullptr);
    EXPECT_EQ(b.Prev, nullptr);
}

TEST(LinkNodeTest, RecyclingGoesToThePool) {
    ObjectPool<Node> pool;
    Node* list = nullptr;
    Node* a = pool.Alloc();
    Node* b = pool.Alloc();
    LinkNodeExtension::AddToList(a, list);
    LinkNodeExtension::AddToList(b, list);
    // b was added last and is therefore the head; its removal returns a, the new head, and hands b
    // to the pool.
    EXPECT_EQ(LinkNodeExtension::RemoveFromListAndRecycle(b, list, &pool), a);
    EXPECT_EQ(pool.FreeCount(), 1);
    LinkNodeExtension::UnlinkAndRecycleList(list, &pool);
    EXPECT_EQ(pool.FreeCount(), 2);
}

TEST(LinkNodeTest, SinglyLinkedOperations) {
    SNode a, b, c;
    a.id = 1, b.id = 2, c.id = 3;
    SNode* list = nullptr;
    LinkNodeExtension::AddToListS(&c, list);
    LinkNodeExtension::AddToListS(&a, list);
    LinkNodeExtension::LinkAfterS(&b, &a);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3}));
    // SNode has no link back, so the node before b has to be found from the head that is passed
    // in.
    EXPECT_EQ(LinkNodeExtension::RemoveFromListS(&b, list), &c);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 3}));
    EXPECT_EQ(b.Next, &c) << "the removed node keeps its own next";
    EXPECT_EQ(LinkNodeExtension::RemoveFromListS(&a, list), &c);
    EXPECT_EQ(list, &c);
}

TEST(LinkListTest, RemovalIsRefusedDuringAWalk) {
    Node a, b, c;
    a.id = 1, b.id = 2, c.id = 3;
    LinkList<Node> list;
    EXPECT_FALSE(list.Add(nullptr));
    list.Add(&a);
    list.Add(&c);
    // Add appends here, unlike AddToList, and Insert puts its first argument in front of its
    // second: 1, 3 becomes 1, 2, 3.
    list.Insert(&b, &c);
    EXPECT_EQ(Ids(list.First()), (std::vector<int>{1, 2, 3}));
    // The flags start as true so that the checks below also fail if the walk never reaches b.
    bool removedInside = true, whereInside = true, clearedInside = true;
    list.Foreach([&](Node* n) {
        if (n == &b) {
            removedInside = list.Remove(&b);
            // The predicate accepts every node, so a false result cannot mean that nothing
            // matched.
            whereInside = list.RemoveWhere([](Node*) { return true; });
            clearedInside = list.Clear();
        }
    });
    EXPECT_FALSE(removedInside);
    EXPECT_FALSE(whereInside);
    EXPECT_FALSE(clearedInside);
    EXPECT_EQ(Ids(list.First()), (std::vector<int>{1, 2, 3})) << "nothing changed";
    EXPECT_TRUE(list.CanRemove());
    // Once the walk has ended removal works again, and taking the tail moves Last back to b.
    EXPECT_TRUE(list.Remove(&c));
    EXPECT_EQ(list.Last(), &b);
    std::vector<int> backwards;
    list.InvForeach([&](Node* n) { backwards.push_back(n->id); });
    EXPECT_EQ(backwards, (std::vector<int>{2, 1}));
}

TEST(LinkListTest, ClearAndRemoveWhereCallTheActionPerElement) {
    Node n[4];
    LinkList<Node> list;
    for (int i = 0; i < 4; ++i) {
        n[i].id = i;
        list.Add(&n[i]);
    }
    std::vector<int> acted;
    // The action runs for the removed nodes in list order, here the odd ids 1 and 3.
    EXPECT_TRUE(list.RemoveWhere([](Node* x) { return x->id % 2 == 1; }, [&](Node* x) { acted.push_back(x->id); }));
    EXPECT_EQ(acted, (std::vector<int>{1, 3}));
    acted.clear();
    EXPECT_TRUE(list.Clear([&](Node* x) { acted.push_back(x->id); }));
    EXPECT_EQ(acted, (std::vector<int>{0, 2}));
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    // After the odd nodes went, n[2] stood behind n[0]; a null Prev shows that Clear resets the
    // nodes' links and not just the list's two ends.
    EXPECT_EQ(n[2].Prev, nullptr);
}

TEST(LinkListTest, ThrowingWalkDoesNotLockTheListForGood) {
    Node a;
    LinkList<Node> list;
    list.Add(&a);
    // The exception reaches the caller, yet the walk still has to be counted as finished, or every
    // later removal would be refused.
    EXPECT_THROW(list.Foreach([](Node*) { throw 1; }), int);
    EXPECT_TRUE(list.CanRemove());
}

TEST(SafeLinkNodeTest, MarkedNodesAreSweptLaterInOrder) {
    using N = SafeLinkNode<int*>;
    int x = 1, y = 2, z = 3;
    N* list = nullptr;
    N::AddNode(list, &x);  // tail
    N::AddNode(list, &y);
    N::AddNode(list, &x);
    N::AddNode(list, &z);  // head
    // From the head the nodes are z, x, y, x. Two calls leave the second and fourth marked, and
    // both stay linked, so a walk in progress can still step past them.
    N::RemoveNode(list, &x);
    N::RemoveNode(list, &x);
    EXPECT_TRUE(list->Next->Removed && list->Next->Next->Next->Removed) << "two nodes marked for one value added twice";
    N::RemoveNode(list, &z);  // the head
    std::vector<int*> walked;
    for (N* n = list; n; n = n->Next) {
        // Marked nodes remain reachable until the sweep, so a reader has to skip them itself.
        if (!n->Removed) {
            walked.push_back(n->Data);
        }
    }
    EXPECT_EQ(walked, (std::vector<int*>{&y}));
    // The sweep drops z, the head, along with both x nodes, so it must move the caller's pointer
    // to y.
    N::ProcessDelayRemove(list);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Data, &y);
    EXPECT_EQ(list->Next, nullptr);
    N::RemoveNode(list, &y);
    N::ProcessDelayRemove(list);
    EXPECT_EQ(list, nullptr);
}

TEST(SafeLinkListTest, KeepsItsOwnSpareNodes) {
    SafeLinkList<int> list;
    auto* first = list.Add(1);
    list.Add(2);
    list.Add(3);
    list.Remove(1);
    list.Remove(3);
    list.ProcessDelayRemove();
    EXPECT_EQ(list.FreeNodeCount(), 2);
    EXPECT_EQ(list.Nodes->Data, 2);
    // Additions go to the front, so the sweep meets 3 before 1 and the node of 1 is the last one
    // stored. That node comes back for the value 4.
    EXPECT_EQ(list.Add(4), first) << "the most recently stored spare is reused";
    EXPECT_EQ(list.FreeNodeCount(), 1);
}

// The id is separate from the slot index, which lets a test tell an element's place in the order
// from its place in the array. The default argument is what allows a vector of nine items to be
// built.
struct Item : Indexable {
    explicit Item(int i = 0) : id(i) {}
    int id;
};

// The range loop yields elements in link order, which can differ from slot order, and passes over
// free slots.
std::vector<int> Ids(const IndexableLinkList<Item>& list) {
    std::vector<int> out;
    for (Item* it : list) {
        out.push_back(it->id);
    }
    return out;
}

TEST(IndexableLinkListTest, GrowsOnlyWhenTheEndIsTheLastFreeSlot) {
    IndexableLinkList<Item> list(3);
    // A request for 3 slots still yields 8.
    EXPECT_EQ(list.SlotCount(), 8);
    std::vector<Item> items(9);
    for (int i = 0; i < 9; ++i) {
        items[i].id = i;
    }
    for (int i = 0; i < 7; ++i) {
        list.AddEnd(&items[i]);
    }
    EXPECT_EQ(list.SlotCount(), 8);
    // Items 0 to 6 leave slot 7 as the last free one. Item 7 does go into slot 7, but the array
    // grows in the same call and not when a ninth item arrives.
    list.AddEnd(&items[7]);
    EXPECT_EQ(list.SlotCount(), 16) << "the eighth addition grows";
    EXPECT_EQ(items[7].Index(), 7);
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(IndexableLinkListTest, FreedMiddleSlotIsReusedAtTheEnd) {
    IndexableLinkList<Item> list;
    Item a(1), b(2), c(3), d(4);
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    EXPECT_TRUE(list.Remove(&b));
    EXPECT_EQ(b.Index(), -1);
    list.AddEnd(&d);
    EXPECT_EQ(d.Index(), 1) << "the freed slot is used again";
    // The slots now read a, d, c while the links read a, c, d; the neighbour look-ups below follow
    // the links. GetLast means the previous element, not the tail.
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(list.GetNext(&c), &d);
    EXPECT_EQ(list.GetLast(&c), &a);
    EXPECT_EQ(list.GetLast(&a), nullptr);
    EXPECT_EQ(list.GetNext(&d), nullptr);
    EXPECT_TRUE(list.RemoveAt(a.Index()));
    EXPECT_EQ(list.First(), &c) << "removing the first element moves the start";
}

TEST(IndexableLinkListTest, AddAtAFreeIndex) {
    eng::test::LogCapture logs;
    IndexableLinkList<Item> list;
    Item x(1), y(2), z(3);
    // Slots 0 to 4 stay free, so First has to follow the links and cannot simply read slot 0.
    EXPECT_TRUE(list.Add(&x, 5));
    EXPECT_EQ(list.First(), &x);
    EXPECT_EQ(x.Index(), 5);
    EXPECT_FALSE(list.Add(&y, 5));
    EXPECT_TRUE(logs.Contains("Add Fail!"));
    EXPECT_FALSE(list.Add(&y, -3));
    EXPECT_FALSE(list.Add(nullptr));
    EXPECT_TRUE(list.Add(&y, 20)) << "an index past the array grows it";
    // Growth for an explicit index is exact, 20 + 1, with no doubling.
    EXPECT_EQ(list.SlotCount(), 21);
    EXPECT_TRUE(list.Add(&z));
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3}));
}

TEST(IndexableLinkListTest, RemoveRefusesWhatItDoesNotHold) {
    eng::test::LogCapture logs;
    IndexableLinkList<Item> list;
    Item a(1), stray(9);
    list.Add(&a);
    stray.SetIndex(a.Index());  // claims a's slot
    // The index alone would point at a, so Remove has to compare the element held in the slot with
    // its argument.
    EXPECT_FALSE(list.Remove(&stray));
    EXPECT_EQ(list.First(), &a) << "a stray element never removes another";
    EXPECT_FALSE(list.Remove(nullptr));
    EXPECT_FALSE(list.RemoveAt(99));
    EXPECT_FALSE(list.RemoveAt(3)) << "an empty slot";
    // One warning for each of the four refusals above: the stray, the null, the index past the
    // array and the empty slot.
    EXPECT_EQ(logs.Count(eng::LogType::Warning), 4u);
    bool inside = true, whereInside = true;
    list.Foreach([&](Item* it) {
        inside = list.Remove(it);
        whereInside = list.RemoveWhere([](Item*) { return true; });
    });
    EXPECT_FALSE(inside) << "no removal during a walk";
    EXPECT_FALSE(whereInside);
    EXPECT_TRUE(logs.Contains("Can't Remove !"));
    EXPECT_EQ(list.First(), &a);
}

TEST(IndexableLinkListTest, RemoveWhereOfNeighboursKeepsTheRestInOrder) {
    IndexableLinkList<Item> list;
    std::vector<Item> items;
    for (int i = 0; i < 6; ++i) {
        items.emplace_back(i);
    }
    // Addresses are taken in a second loop, after the vector is full, because emplace_back may
    // move the items and leave the list with dangling pointers.
    for (auto& it : items) {
        list.Add(&it);
    }
    int tested = 0;
    // 2 and 3 are neighbours and 5 is the tail, so the walk must find its next element even though
    // the current one has just been removed.
    EXPECT_TRUE(list.RemoveWhere([&](Item* it) {
        ++tested;
        return it->id == 2 || it->id == 3 || it->id == 5;
    }));
    EXPECT_EQ(tested, 6) << "each element tested once, no free slot visited";
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 1, 4}));
    Item late(7);
    // Adding during a walk is allowed, unlike removing.
    list.Foreach([&](Item* it) {
        if (it->id == 4) {
            list.AddEnd(&late);
        }
    });
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 1, 4, 7}));
    // Clearing also resets the elements' own indices, so items[1] can be added again and starts at
    // slot 0.
    EXPECT_TRUE(list.Clear(true));
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(items[0].Index(), -1);
    list.Add(&items[1]);
    EXPECT_EQ(items[1].Index(), 0);
}

}  // namespace
}  // namespace wendle
