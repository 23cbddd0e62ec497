// Test support for the base defence dialogs against the local server's "road-hospital.json": the hero rows of each
// world-map type, the city's full hit points, and the dialogs registered.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/JCHero.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/SceneObject.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "ui/framework/UIPopupSlgDialog.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/defense/HospitalFixture.h"
#include "worldmap/ui/defense/UIChooseSoldier.h"
#include "worldmap/ui/defense/UISlgBaseDefense.h"
#include "worldmap/ui/defense/UISlgChooseHeroDefense.h"

namespace wendle::test {

/// The hospital's log-in with the scenario's heroes: 71 (level 120, quality 3), 72 (120, quality 5) and 73 (100) are
/// tanks (world-map type 1), 74 infantry (type 2), 75 aircraft (type 3); their quality scores are 100, 200, 40, 70
/// and 30. The formation is 71, 74, 75, unlocked; the city answers 800 of its 1000 hit points.
class DefenseTest : public HospitalTest {
protected:
    void SetUp() override {
        AddRows<JCHero>("hero.json", R"({"hero": {
            "6101": {"id": 6101, "quality": 4, "qualityScore": 70, "starCosts": [{}]},
            "6103": {"id": 6103, "quality": 3, "qualityScore": 100, "starCosts": [{}]},
            "6104": {"id": 6104, "quality": 2, "qualityScore": 30, "starCosts": [{}]},
            "6105": {"id": 6105, "quality": 5, "qualityScore": 200, "starCosts": [{}]},
            "6106": {"id": 6106, "quality": 2, "qualityScore": 40, "starCosts": [{}]}}})");
        AddRows<JCSlgHero>("slg_hero.json", R"({"slg_hero": {
            "6101": {"id": 6101, "type": 2}, "6103": {"id": 6103, "type": 1}, "6104": {"id": 6104, "type": 3},
            "6105": {"id": 6105, "type": 1}, "6106": {"id": 6106, "type": 1}}})");
        AddRows<JCNormal>("normal.json", R"({"normal": {"slg_city_hp": [1000]}})");
        HeroItemLookups::Install();  // the world-map hero models come from the hero layer's factory
        HospitalTest::SetUp();
        UIPopupSlgDialog::RegisterClass();
        UISlgBaseDefense::RegisterClass();
        UISlgChooseHeroDefense::RegisterClass();
        UIChooseSoldier::RegisterClass();
    }
    void PlugMore() override { net.Plug<HeroMgr>(); }
    void TearDown() override { SlgMapTileMgr::Instance()->SetMIsLockHero(false); }

    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }
    bool SlgDialogShown() { return UIPopupSlgDialog::Instance() && UIPopupSlgDialog::Instance()->IsShow(); }
};

}  // namespace wendle::test
