// Shared set-up of the alliance city's service dialogs: the city test's player and alliance against the local
// server's services scenario (a fourth member, help requests, the service replies), the satellite's help count of
// 10, the city screen shown, and the function bar pressed where the player sees it.
#pragma once

#include <any>
#include <string>

#include <gtest/gtest.h>

#include "alliance/ui/city/CityUiFixture.h"
#include "alliance/ui/city/UIAllianceCityMain.h"
#include "alliance/ui/city/UIAllianceDoAction.h"
#include "alliance/ui/city/UIAllianceDoActionItem.h"
#include "base/dialogs/UIMainFunButtonItem.h"
#include "config/tables/JCAlliance.gen.h"
#include "net/records/AllianceRecords.gen.h"
#include "support/PopupMessages.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {

class CityServicesTest : public CityUiTest {
protected:
    static constexpr int64_t kLeader = 5001;   ///< rank 5
    static constexpr int64_t kBuilder = 5002;  ///< rank 4
    static constexpr int64_t kRookie = 5003;   ///< rank 1

    [[nodiscard]] const char* Scenario() const override { return "alliance-city-services.json"; }

    /// Three warships a day and a donation cap of 50,000 at every level; the top grade is locked at level 4 only.
    [[nodiscard]] std::string CentreTable() const override {
        std::string centre = R"({"union_command_center":{)";
        for (int level = 1; level <= 4; ++level) {
            centre += (level > 1 ? "," : "") + std::string("\"") + std::to_string(level) +
                      R"(":{"max_member":20,"worship_times":3,"free_worship":true,"advanced_worship":true,)" +
                      R"("contrib":50000,"top_worship":)" + (level == 4 ? "false" : "true") + "}";
        }
        return centre + "}}";
    }

    void SetUp() override {
        // The texts with arguments show them.
        for (const char* key : {"union_aid2", "union_contribute_hint", "oreswar_dist_desc"}) {
            texts.texts[key] = std::string(key) + "({0},{1})";
        }
        for (const char* key :
             {"union_aid4", "union_aid5", "union_worship8", "loyal_award_tip", "union_contribute_success"}) {
            texts.texts[key] = std::string(key) + "({0})";
        }
        city::AddTable<JCAllianceSatelLite>(R"({"union_satellite":{"1":{"helped_count":10}}})");
        CityUiTest::SetUp();
        // The uranium store at level 1: two supplies a day, a share of 0.1 of the own storage.
        city::AddTable<JCAllianceStore>(
            R"({"union_store":{"1":{"daily_funded":2,"daily_be_funded":5,"funded_tax":0.05,)"
            R"("capacity_percent":0.1,"award_loyalty":4}}})");
        // The free grade costs nothing; the advanced 1000 coin and the top 5000 coin.
        city::AddTable<JCAllianceWorShip>(
            R"({"union_worship":{"0":{"cost":[],"award":[{"type":30,"id":0,"number":10}]},)"
            R"("1":{"cost":[{"type":21,"id":0,"number":1000}],"award":[{"type":30,"id":0,"number":20}]},)"
            R"("2":{"cost":[{"type":21,"id":0,"number":5000}],"award":[{"type":30,"id":0,"number":50}]}}})");
        AddTables();
        screen =
            OpenShown<UIAllianceCityMain>("UIAllianceCityMain", std::any(AllianceMgr::Instance()->GetAllianceInfo()));
        ASSERT_NE(screen, nullptr);
    }
    /// Config tables entered after the login and the service tables.
    virtual void AddTables() {}

    /// Selects `building` on the map and presses its function button `type`; then waits until `dialog` shows.
    template <class T>
    T* OpenThroughBar(int64_t building, EBuildingFunType type, const char* dialog) {
        Select(MapBuilding(building));
        if (!ui.Click("UIAllianceCityMain/goBottom/goBtnContainer/" +
                      std::string(UIMainFunButtonItem::FunName(type)))) {
            return nullptr;
        }
        Until([&] { return ShownDialog(dialog) != nullptr; });
        return dynamic_cast<T*>(ShownDialog(dialog));
    }
    /// Empties the tip text, so the next check reads only what follows.
    static void ResetTip() { UIPopupTips::Show(""); }
    /// Whether a floating message of `text` is shown or queued.
    static bool MessageShownText(const std::string& text) {
        for (const auto& [t, style] : PopupMessages()) {
            if (t == text) {
                return true;
            }
        }
        return false;
    }

    /// The member list of service `type`, opened from its building's button.
    UIAllianceDoAction* OpenList(EBuildingFunType type) {
        const int64_t building = type == EBuildingFunType::Alliance_Warship ? kCentre
                                 : type == EBuildingFunType::Alliance_PK    ? kSatellite
                                                                            : kStore;
        return OpenThroughBar<UIAllianceDoAction>(building, type, "UIAllianceDoAction");
    }
    /// The shown row of member `id`, or null.
    static UIAllianceDoActionItem* RowOf(UIAllianceDoAction& list, int64_t id) {
        for (const ScrollFillView& view : list.List()->ActiveItems) {
            auto* row = view.As<UIAllianceDoActionItem>();
            if (row && Shown(row) && row->ShowData() && row->ShowData()->player_id == id) {
                return row;
            }
        }
        return nullptr;
    }
    /// Opens the list of `type` and presses the row of member `id`; false when there was no such row.
    bool PressRow(EBuildingFunType type, int64_t id) {
        UIAllianceDoAction* list = OpenList(type);
        UIAllianceDoActionItem* row = list ? RowOf(*list, id) : nullptr;
        if (!row) {
            return false;
        }
        Press(row->_btnClick.get());
        return !::testing::Test::HasFatalFailure();
    }
    /// Disposes every open service dialog, then lets the frame end destroy them.
    void DisposeServices() {
        for (const char* name : {"UIAllianceSupply", "UIAllianceWarShip", "UIAllianceDoAction"}) {
            if (CGameUI* ui = mgr->Get(name)) {
                ui->Dispose();
            }
        }
        h.Frame();
    }
    /// The alliance variable `key` of the loaded record.
    static CJsonUnionVar* Var(const std::string& key) {
        auto* held = AllianceMgr::Instance()->GetAllianceInfo()->time_vars.Find(key);
        return held ? held->get() : nullptr;
    }

    UIAllianceCityMain* screen = nullptr;
    eng::test::UiDriver ui{h};
};

}  // namespace wendle::test
