// Recording fakes of the battle, map, building and battle-session services the tutorial's content drives: every
// call lands in one shared log, in order, so a test reads what an action did and when.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/ports/BattleMgrPort.h"
#include "app/ports/BattleWorldPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/SessionMgrPorts.h"
#include "net/records/BaseRecords.gen.h"

namespace wendle::test {

/// The calls of every fake, in order, as short texts ("SetHp 5 0 def").
using CallLog = std::vector<std::string>;

inline std::string Side(bool isAttacker) { return isAttacker ? "att" : "def"; }

/// A battle of units the test places by (side, id), with their hit points and move states.
class RecordingBattle final : public BattleWorldPort {
public:
    explicit RecordingBattle(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

    std::set<std::pair<bool, int64_t>> alive;           ///< living units by (attacking side, id)
    std::map<std::pair<bool, int64_t>, int32_t> moves;  ///< move states; absent: `None`
    std::vector<BattleUnitOrder> created;               ///< every creation, in order
    uint64_t nextEntity = 1;                            ///< the key of the next created entity

    bool IsAlive(int64_t id, bool isAttacker) override { return alive.count({isAttacker, id}) > 0; }
    void MoveTo(int64_t id, float x, float y, bool isAttacker) override {
        Log("MoveTo " + std::to_string(id) + " " + Num(x) + " " + Num(y) + " " + Side(isAttacker));
    }
    int32_t GetMoveState(int64_t id, bool isAttacker) override {
        const auto it = moves.find({isAttacker, id});
        return it == moves.end() ? 0 : it->second;
    }
    void SetUnitNotAsGoal(int64_t id, bool isAttacker) override {
        Log("SetUnitNotAsGoal " + std::to_string(id) + " " + Side(isAttacker));
    }
    void CancelUnitNotAsGoal(int64_t id, bool isAttacker) override {
        Log("CancelUnitNotAsGoal " + std::to_string(id) + " " + Side(isAttacker));
    }
    void PauseGame(bool run) override { Log(std::string("PauseGame ") + (run ? "run" : "halt")); }
    void SetAutoMode(bool isAuto) override { Log(std::string("SetAutoMode ") + (isAuto ? "on" : "off")); }
    void SetHp(int64_t id, int32_t hp, bool isAttacker) override {
        Log("SetHp " + std::to_string(id) + " " + std::to_string(hp) + " " + Side(isAttacker));
    }
    void DestroyUnit(int64_t id, bool isAttacker) override {
        Log("Destroy " + std::to_string(id) + " " + Side(isAttacker));
    }
    void ClearAll() override { Log("ClearAll"); }
    void SetGoal(int64_t id, int64_t goal, bool isAttacker) override {
        Log("SetGoal " + std::to_string(id) + " " + std::to_string(goal) + " " + Side(isAttacker));
    }
    void SelectUnit(int64_t id, bool isAttacker) override {
        Log("SelectUnit " + std::to_string(id) + " " + Side(isAttacker));
    }
    std::optional<BattleEntityKey> CreateBattleUnit(const BattleUnitOrder& unit) override {
        created.push_back(unit);
        Log("Create " + std::to_string(unit.instanceId) + " " + std::to_string(unit.configId) + " " +
            Side(unit.isAttacker));
        return BattleEntityKey{nextEntity++};
    }
    void SetGuardPlace(BattleEntityKey entity, bool hasHeroBase, float x, float y, float cx, float cy) override {
        Log("GuardPlace e" + std::to_string(entity.value) + " " + (hasHeroBase ? "hero" : "nohero") + " " + Num(x) +
            " " + Num(y) + " " + Num(cx) + " " + Num(cy));
    }
    void SetDefenseOrder(BattleEntityKey entity, int32_t order) override {
        Log("DefenseOrder e" + std::to_string(entity.value) + " " + std::to_string(order));
    }

    /// A number as the log writes it: up to three decimals, no trailing zeros.
    static std::string Num(float v) {
        std::string s = std::to_string(static_cast<double>(v));
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') {
            s.pop_back();
        }
        return s;
    }

private:
    void Log(std::string line) { log_->push_back(std::move(line)); }
    std::shared_ptr<CallLog> log_;
};

/// The home-base map: the buildings and turrets handed to it and its camera's moves and switches.
class RecordingMap final : public MapDefinePort {
public:
    explicit RecordingMap(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

    std::vector<CJsonBuilding> buildings;  ///< every building record handed over, in order
    std::vector<CJsonTurrets> turrets;     ///< every turret record handed over, in order

    void AddGuideMapBuild(const std::shared_ptr<CJsonBuilding>& info) override {
        buildings.push_back(*info);
        log_->push_back("AddGuideMapBuild " + std::to_string(info->id));
    }
    void SelectMapBuild(int64_t id, bool select) override {
        log_->push_back("SelectMapBuild " + std::to_string(id) + (select ? " on" : " off"));
    }
    void ShowTimeBar(int64_t id, int32_t remainTime) override {
        log_->push_back("ShowTimeBar " + std::to_string(id) + " " + std::to_string(remainTime));
    }
    void SetTimeBar(int64_t id, int32_t remainTime) override {
        log_->push_back("SetTimeBar " + std::to_string(id) + " " + std::to_string(remainTime));
    }
    void AddTurretUnitByGuide(const std::shared_ptr<CJsonTurrets>& turret) override {
        turrets.push_back(*turret);
        log_->push_back("AddTurret " + std::to_string(turret->id));
    }
    void MoveCameraTo(float x, float y, bool smoothMove) override {
        log_->push_back("MoveCameraTo " + RecordingBattle::Num(x) + " " + RecordingBattle::Num(y) +
                        (smoothMove ? " glide" : " jump"));
    }
    void SetEnableMovePosition(bool enable) override {
        log_->push_back(std::string("CanMove ") + (enable ? "1" : "0"));
    }
    void SetEnableChangeViewSize(bool enable) override {
        log_->push_back(std::string("CanScale ") + (enable ? "1" : "0"));
    }
    std::optional<eng::Vector3> GetMapBuildViewPosition(int64_t id) override {
        log_->push_back("GetMapBuildData " + std::to_string(id));
        const auto found = buildingViews.find(id);
        return found == buildingViews.end() ? std::nullopt : std::optional<eng::Vector3>(found->second);
    }
    eng::Camera* SceneCamera() override { return sceneCamera; }

    std::map<int64_t, eng::Vector3> buildingViews;  ///< view positions of the buildings on the map, by id
    eng::Camera* sceneCamera = nullptr;             ///< the map's camera, or none

private:
    std::shared_ptr<CallLog> log_;
};

/// The building manager: the buildings the tutorial gives back and the throw-away models it titles.
class RecordingBuildings final : public BuildingGatePort {
public:
    explicit RecordingBuildings(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

    void GuideGiveBackBuildingData(int32_t typeId) override { log_->push_back("GiveBack " + std::to_string(typeId)); }
    std::optional<std::string> OnceBuildingSelfNameLv(int32_t typeId) override {
        log_->push_back("OnceBuilding " + std::to_string(typeId));
        return "building(Lv1)";
    }

private:
    std::shared_ptr<CallLog> log_;
};

/// The battle session: its simulated phase changes.
class RecordingBattleMgr final : public BattleMgrPort {
public:
    explicit RecordingBattleMgr(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

    void SimulatePhaseChange(int32_t phase) override { log_->push_back("Phase " + std::to_string(phase)); }

private:
    std::shared_ptr<CallLog> log_;
};

}  // namespace wendle::test
