// Shared set-up of the alliance city's service dialogs: the city test's player and alliance against the local
// server's services scenario (a fourth member, help requests, the service replies), the satellite's help count of
// 10, the city screen shown, and the function bar pressed where the player sees it.
#pragma once

#include <any>
#include <string>

#include <gtest/gtest.h>

#include "alliance/ui/city/CityUiFixture.h"
#include "alliance/ui/city/UIAllianceCityMain.h"
#include "config/tables/JCAlliance.gen.h"
#include "hall/UIMainFunButtonItem.h"
#include "support/PopupMessages.h"
#include "support/UiDriver.h"

namespace wendle::test {

class CityServicesTest : public CityUiTest {
protected:
    static constexpr int64_t kLeader = 5001;   ///< rank 5
    static constexpr int64_t kBuilder = 5002;  ///< rank 4
    static constexpr int64_t kRookie = 5003;   ///< rank 1

    [[nodiscard]] const char* Scenario() const override { return "alliance-city-services.json"; }

    void SetUp() override {
        city::AddTable<JCAllianceSatelLite>(R"({"union_satellite":{"1":{"helped_count":10}}})");
        AddTables();
        CityUiTest::SetUp();
        screen =
            OpenShown<UIAllianceCityMain>("UIAllianceCityMain", std::any(AllianceMgr::Instance()->GetAllianceInfo()));
        ASSERT_NE(screen, nullptr);
    }
    /// Config tables entered before the login.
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
    /// Whether a floating message of `text` is shown or queued.
    static bool MessageShownText(const std::string& text) {
        for (const auto& [t, style] : PopupMessages()) {
            if (t == text) {
                return true;
            }
        }
        return false;
    }

    UIAllianceCityMain* screen = nullptr;
    eng::test::UiDriver ui{h};
};

}  // namespace wendle::test
