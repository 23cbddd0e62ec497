// Shared set-up of the alliance city screen tests: the player 10001 of alliance 901 (rank 4) logged in against the
// local server's city scenario with the city's tables, the alliance record loaded, stand-ins for the city dialogs
// that come with their own screens, the dialog calls recorded, and the map's building selection.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/AllianceUiFixture.h"
#include "base/BagMgr.h"
#include "base/buildings/AllianceBuildingData.h"
#include "base/map/BaseMapBuildData.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCAlliance.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/assets/Asset.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace city {

/// Stand-ins for the city's dialogs of other screens, registered only while no real one is.
#define WENDLE_CITY_STAND_IN(NAME)                                                                     \
    class NAME final : public Probe {                                                                  \
    public:                                                                                            \
        [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; } \
    }
WENDLE_CITY_STAND_IN(UIAllianceDoAction);
WENDLE_CITY_STAND_IN(UIAllianceContribute);
WENDLE_CITY_STAND_IN(UIAllianceStore);
WENDLE_CITY_STAND_IN(UIAllianceHelp);
#undef WENDLE_CITY_STAND_IN

template <class T>
void StandIn(const char* name) {
    if (!DialogRegistry::Find(name)) {
        DialogRegistry::Register<T, CGameUI>(std::string("Test/") + name, true, eng::WidgetTable({"btnClose"}));
    }
}

inline void RegisterStandIns() {
    StandIn<UIAllianceDoAction>("UIAllianceDoAction");
    StandIn<UIAllianceContribute>("UIAllianceContribute");
    StandIn<UIAllianceStore>("UIAllianceStore");
    StandIn<UIAllianceHelp>("UIAllianceHelp");
}

/// Enters a config table from its JSON text as the config load would.
template <class T>
void AddTable(const std::string& json) {
    JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
}

/// The dialog port of the alliance screens that also keeps every open call.
class RecordingCityDialogs final : public DialogsPort {
public:
    struct Opened {
        std::string name;
        std::any payload;
        bool needwait = false;
    };
    void OpenUI(std::string_view name, const DialogContext* context, bool needwait) override {
        opened.push_back({std::string(name), context ? context->customContex : std::any(), needwait});
        inner.OpenUI(name, context, needwait);
    }
    bool IsUIOpen(std::string_view name) override { return inner.IsUIOpen(name); }
    bool IsUIShown(std::string_view name) override { return inner.IsUIShown(name); }
    void DisposeUI(std::string_view name) override { inner.DisposeUI(name); }

    /// The names opened, in order.
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Opened& o : opened) {
            names.push_back(o.name);
        }
        return names;
    }

    std::vector<Opened> opened;

private:
    AllianceDialogs inner;
};

}  // namespace city

class CityUiTest : public AllianceUiTest {
protected:
    static constexpr int64_t kCity = 901;
    static constexpr int64_t kCentre = 1;     ///< command centre, level 3
    static constexpr int64_t kTower = 2;      ///< radio tower, level 1, upgrading for 18,000 of 36,000 s
    static constexpr int64_t kSatellite = 3;  ///< satellite, level 1
    static constexpr int64_t kStore = 4;      ///< uranium store under construction, 540 s left
    static constexpr int64_t kAltar = 5;      ///< hero altar, level 1
    static constexpr int32_t kTowerRowTime = 36000;

    CityUiTest() { city::RegisterStandIns(); }

    void SetUp() override {
        // The centre's level-3 row costs 100 points, the stock; the altar's next level needs a centre at level 5,
        // the satellite's costs a million points.
        city::AddTable<JCCityBuilding>(
            R"({"city_building":{)"
            R"("151":{"id":151,"model":151,"hp":[100,200,300,400,500,600,700,800,900,1000],"costs":[{"time":60},)"
            R"({"time":60},{"time":60},{"time":3600,"r14":100},{},{},{},{},{},{}]},)"
            R"("152":{"id":152,"model":152,"costs":[{"time":36000},{"time":36000},{"time":36000}]},)"
            R"("153":{"id":153,"model":11,"costs":[{"time":600},{"time":600,"r14":1000000},{"time":600}]},)"
            R"("154":{"id":154,"model":154,"costs":[{"time":600},{"time":600}]},)"
            R"("155":{"id":155,"model":155,"costs":[{},{"re":[[151,1,5]],"r14":10}]}}})");
        city::AddTable<JCAllianceCenter>(CentreTable());
        DialogsPort::Install(dialogs);
        ASSERT_TRUE(net.Start(Scenario()));
        net.Plug<AllianceMgr>();
        ASSERT_TRUE(net.LogIn());
        InstallDialogPort();
        BagMgr::Install();
        AllianceMgr::InstallPort();
        ASSERT_TRUE(LoadCity());
    }
    [[nodiscard]] const char* Scenario() const override { return "alliance-city-ui.json"; }
    /// The command centre's table.
    [[nodiscard]] virtual std::string CentreTable() const {
        // Ten levels; the hourly cost is 100 at level 3 and 150 at level 7; free worship from level 2 to 4 only.
        std::string centre = R"({"union_command_center":{)";
        for (int level = 1; level <= 10; ++level) {
            const int cost = level == 3 ? 100 : level == 7 ? 150 : level * 10;
            centre += (level > 1 ? "," : "") + std::string("\"") + std::to_string(level) + R"(":{"max_member":)" +
                      std::to_string(level * 5) + R"(,"consumption_per_hour":)" + std::to_string(cost) +
                      R"(,"free_worship":)" + (level >= 2 && level <= 4 ? "true" : "false") + "}";
        }
        return centre + "}}";
    }
    void TearDown() override {
        AlliancePort::Install(nullptr);
        BagMgrPort::Install(nullptr);
    }

    /// Asks for the own alliance and waits until its record and the gift list that follows are in.
    ::testing::AssertionResult LoadCity() {
        const size_t gifts = net.Sent("union.GetMemberGift");
        AllianceMgr::Instance()->UpdateAllianceData();
        if (!Wait([&] {
                return AllianceMgr::Instance()->GetAllianceInfo() && net.Sent("union.GetMemberGift") > gifts &&
                       !GameConnector::Instance()->Network().IsWaittingMsg("union.GetMemberGift");
            })) {
            return ::testing::AssertionFailure() << "the alliance record did not load";
        }
        return ::testing::AssertionSuccess();
    }

    /// Makes the own member record `rank`.
    static void SetRank(int16_t rank) {
        AllianceMgr::Instance()->GetAllianceInfo()->GetMemberData(kSelf)->u_rank = rank;
    }
    static std::shared_ptr<AllianceBuildingData> Building(int64_t id) {
        return AllianceMgr::Instance()->GetBuildingData(id);
    }
    /// The map's record of a building, holding `model` (the manager's object of `id` when none is given).
    static std::shared_ptr<BaseMapBuildData> MapBuilding(int64_t id, std::shared_ptr<BuildingData> model = nullptr) {
        auto data = std::make_shared<BaseMapBuildData>();
        data->Id = id;
        data->buildingData = model ? std::move(model) : Building(id);
        return data;
    }
    /// Fires the map's selection of `data`.
    static void Select(const std::shared_ptr<BaseMapBuildData>& data) {
        CEvent::SelectBuild e;
        e.data = data;
        CEventManager::FireEvent(EventSender(nullptr), e);
    }

    std::shared_ptr<city::RecordingCityDialogs> dialogs = std::make_shared<city::RecordingCityDialogs>();
};

}  // namespace wendle::test
