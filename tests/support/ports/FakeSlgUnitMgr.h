// A world-map unit manager that records the speed-up and finish requests, for the pop-up tests.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ui/shared/SlgUnitMgrPort.h"

namespace wendle::test {

/// Records every request; the last finish's reply waits in `pending` for the test to answer.
class FakeSlgUnitMgr final : public SlgUnitMgrPort {
public:
    /// One item speed-up sent.
    struct Use {
        int64_t building;
        ESlgAccGroup group;
        std::map<int64_t, int32_t> items;
    };

    void ReqSlgItemSpeedUp(int64_t buildingId, ESlgAccGroup group, const std::map<int64_t, int32_t>& items) override {
        uses.push_back({buildingId, group, items});
    }
    void ReqSoldierCompleteQueue(int64_t buildingId, int32_t type, std::function<void(int32_t)> reply) override {
        completes.emplace_back(buildingId, type);
        pending = std::move(reply);
    }

    /// Makes a fake, installs it and returns it.
    static std::shared_ptr<FakeSlgUnitMgr> Install() {
        auto fake = std::make_shared<FakeSlgUnitMgr>();
        SlgUnitMgrPort::Install(fake);
        return fake;
    }

    std::vector<Use> uses;                               ///< the item speed-ups, oldest first
    std::vector<std::pair<int64_t, int32_t>> completes;  ///< the finishes: building, queue type
    std::function<void(int32_t)> pending;                ///< the last finish's reply
};

/// A research manager holding at most one research, recording the ids asked for and the finishes.
class FakeSlgAcademyMgr final : public SlgAcademyMgrPort {
public:
    std::optional<SlgAcademyView> GetAcademyData(int32_t id) override {
        asked.push_back(id);
        return research;
    }
    void ReqCompletedUpgradeAcademy(int32_t typeId, std::function<void(int32_t)> reply) override {
        completes.push_back(typeId);
        pending = std::move(reply);
    }

    std::vector<SlgAcademyView> GetAcademyDatas(int32_t buildingType) override {
        auto it = datas.find(buildingType);
        return it == datas.end() ? std::vector<SlgAcademyView>{} : it->second;
    }
    int32_t GetAcademyLevel(int32_t id) override {
        auto it = levels.find(id);
        return it == levels.end() ? 0 : it->second;
    }

    /// Makes a fake, installs it and returns it.
    static std::shared_ptr<FakeSlgAcademyMgr> Install() {
        auto fake = std::make_shared<FakeSlgAcademyMgr>();
        SlgAcademyMgrPort::Install(fake);
        return fake;
    }

    std::optional<SlgAcademyView> research;                ///< the research every id answers with
    std::vector<int32_t> asked;                            ///< the ids asked for, oldest first
    std::vector<int32_t> completes;                        ///< the finishes sent
    std::function<void(int32_t)> pending;                  ///< the last finish's reply
    std::map<int32_t, std::vector<SlgAcademyView>> datas;  ///< the research entries by building kind
    std::map<int32_t, int32_t> levels;                     ///< the researched level by soldier id
};

}  // namespace wendle::test
