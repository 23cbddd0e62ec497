// The bag manager as the game flow reaches it: owned amounts, the affordability tests and the
// shortage of a resource cost.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "config/items/fwd.h"
#include "foundation/design/ServiceSlot.h"

namespace wendle {

class Data;
enum class EType : int32_t;

/// What the game flow calls of the bag manager (`BagMgr`), which sits above it. The start-up
/// installs the real manager; until then the default answers as an empty bag: nothing is owned,
/// so every positive amount of a counted kind is missing. The tests and the shortage below ask
/// the owned amounts of GetResNum and OwnedOfCostKey, so a manager answers those two.
class BagMgrPort : public ServiceSlot<BagMgrPort> {
public:
    virtual ~BagMgrPort() = default;

    /// `BagMgr.AnyCredit`: credits plus change credits.
    [[nodiscard]] virtual int64_t AnyCredit() { return 0; }
    /// `BagMgr.Ticket`: the owned tickets.
    [[nodiscard]] virtual int64_t Ticket() { return 0; }
    /// `BagMgr.GetGoodsCount`: the owned amount of a kind (items by id); 0 for other kinds.
    [[nodiscard]] virtual int64_t GetGoodsCount(EType type, int32_t id) {
        (void)type;
        (void)id;
        return 0;
    }
    /// `BagMgr.GetResNum(kind, id)`: the owned amount of a reward or cost kind (items and
    /// talent items by id); 0 for kinds it does not know.
    [[nodiscard]] virtual int64_t GetResNum(EType kind, int32_t id) {
        (void)kind;
        (void)id;
        return 0;
    }
    /// `BagMgr.CheckResEnough(cost)`: true for an absent cost, else the test below with the
    /// cost's kind, number and id.
    [[nodiscard]] virtual bool CheckResEnough(const JCItemData* cost);
    /// `BagMgr.CheckResEnough(et, needV, id)`: true when the owned amount of a counted kind
    /// (items and talent items by id, hero honor, R1, R2, R5, R6, change credits, any credit,
    /// tickets, honor) is at least `needV`; any other kind counts as enough.
    [[nodiscard]] virtual bool CheckResEnough(EType et, int64_t needV, int32_t id);
    /// `BagMgr.CalcResourceNeed`: for each of "r1", "r2", "r5", "r6" and "r14" in `costs` that
    /// is positive and above the owned amount, the shortage under that key in `ret`, and their
    /// sum under "total".
    virtual void CalcResourceNeed(const Data& costs, Data& ret);

    /// The owned amount of a resource key of a cost ("r1", "r2", "r5", "r6", "r14") that
    /// CalcResourceNeed measures against; 0 here.
    [[nodiscard]] virtual int64_t OwnedOfCostKey(std::string_view key) {
        (void)key;
        return 0;
    }
};

}  // namespace wendle
