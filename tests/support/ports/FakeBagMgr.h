// A bag with owned amounts set by the test, for the game flow's tests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ports/BagMgrPort.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/Data.h"

namespace wendle::test {

/// A bag whose owned amounts a test sets by kind; it records the checks and reads asked of it.
class FakeBagMgr final : public BagMgrPort {
public:
    /// One affordability check asked for.
    struct Check {
        EType et;       ///< the kind
        int64_t needV;  ///< the amount needed
        int32_t id;     ///< the item id
    };

    int64_t AnyCredit() override { return Owned(EType::TYPE_CREDIT); }
    int64_t Ticket() override { return Owned(EType::TYPE_TICKET); }
    int64_t GetGoodsCount(EType type, int32_t id) override {
        goodsAsked.emplace_back(type, id);
        return Owned(type);
    }
    int64_t GetResNum(EType kind, int32_t id) override {
        (void)id;
        return Owned(kind);
    }
    bool CheckResEnough(EType et, int64_t needV, int32_t id) override {
        checks.push_back({et, needV, id});
        return Owned(et) >= needV;
    }
    void CalcResourceNeed(const Data& costs, Data& ret) override {
        int64_t total = 0;
        for (const char* key : {"r1", "r2", "r5", "r6"}) {
            const int64_t cost = costs.getLongLong(key);
            asked[key] = cost;
            const int64_t have = resources.contains(key) ? resources.at(key) : 0;
            if (cost > 0 && cost > have) {
                ret.set(key, cost - have);
                total += cost - have;
            }
        }
        ret.set("total", total);
    }

    /// Makes a fake, installs it and returns it.
    static std::shared_ptr<FakeBagMgr> Install() {
        auto fake = std::make_shared<FakeBagMgr>();
        BagMgrPort::Install(fake);
        return fake;
    }

    std::map<EType, int64_t> owned;                     ///< owned amounts by kind (none: 0)
    std::map<std::string, int64_t> resources;           ///< owned resources by key, for the shortage
    std::map<std::string, int64_t> asked;               ///< the last costs the shortage was asked of
    std::vector<Check> checks;                          ///< the affordability checks, oldest first
    std::vector<std::pair<EType, int32_t>> goodsAsked;  ///< the owned amounts read, oldest first

private:
    int64_t Owned(EType et) const {
        auto it = owned.find(et);
        return it == owned.end() ? 0 : it->second;
    }
};

}  // namespace wendle::test
