// Test support for the march set-up's hero column and hero picker: the authored dialog layout with its march model,
// heroes of each world-map type with skills, and a stand-in for the dialog's hand-over of a slot tap to the picker.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCHero.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "worldmap/ui/march/UIGoHeroEquiped.h"
#include "worldmap/ui/march/UIGoHeroItem.h"
#include "worldmap/ui/march/UIGoOutHeroItem.h"
#include "worldmap/ui/march/UIGoOutHeroList.h"
#include "worldmap/ui/march/UIGoOutHeroModel.h"
#include "worldmap/ui/march/UIGoOutHeroSelect.h"
#include "worldmap/ui/march/UISlgGoOutModel.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {

/// Hero types 6101 and 6102 are infantry (world-map type 2), 6103, 6105 and 6106 tanks (type 1), 6104 aircraft
/// (type 3); 6101 has three world-map skills, 6103 two.
inline constexpr const char* kMarchHeroRows = R"({"hero": {
    "6101": {"id": 6101, "quality": 4, "group": 6, "starCosts": [{}], "slg_skill_group": [901, 902, 903]},
    "6102": {"id": 6102, "quality": 3, "group": 6, "starCosts": [{}]},
    "6103": {"id": 6103, "quality": 3, "group": 7, "starCosts": [{}], "slg_skill_group": [901, 902]},
    "6104": {"id": 6104, "quality": 2, "group": 8, "starCosts": [{}]},
    "6105": {"id": 6105, "quality": 5, "group": 7, "starCosts": [{}]},
    "6106": {"id": 6106, "quality": 2, "group": 7, "starCosts": [{}]}}})";
inline constexpr const char* kMarchSlgHeroRows = R"({"slg_hero": {
    "6101": {"id": 6101, "type": 2}, "6102": {"id": 6102, "type": 2}, "6103": {"id": 6103, "type": 1},
    "6104": {"id": 6104, "type": 3}, "6105": {"id": 6105, "type": 1}, "6106": {"id": 6106, "type": 1}}})";
inline constexpr const char* kMarchSkillRows = R"({"skill_slg": {
    "9011": {"id": 9011, "group": 901, "level": 1, "extraData": {"icon": "slg_skill_a"}},
    "9021": {"id": 9021, "group": 902, "level": 1, "extraData": {"icon": "slg_skill_b"}},
    "9031": {"id": 9031, "group": 903, "level": 1, "extraData": {"icon": "slg_skill_c"}}}})";

/// Carries a slot tap of the hero column to the picker, as the march set-up dialog does.
class PickerHandOver : public CEventOwner {
public:
    explicit PickerHandOver(UIGoOutHeroSelect* picker) {
        CEventManager::RegEventHandler<CEvent::OpenSlgHeroSelectUI>(
            this, [picker](const EventSender&, const CEvent::OpenSlgHeroSelectUI& e) {
                if (picker) {
                    picker->SetData(e.clickIndex, e.equipData);
                }
            });
    }
    ~PickerHandOver() { CEventManager::UnregEventHandler(this); }
    PickerHandOver(const PickerHandOver&) = delete;
    PickerHandOver& operator=(const PickerHandOver&) = delete;
};

/// The march set-up layout with its model on a request; heroes 11 to 16 owned (15 in a team).
class MarchHeroTest : public WorldMapUiTest {
protected:
    MarchHeroTest() {
        AddTable<JCHero>(kMarchHeroRows);
        AddTable<JCSlgHero>(kMarchSlgHeroRows);
        AddTable<JCSlgSkill>(kMarchSkillRows);
        AddTable<JCNormal>(R"({"normal": {"slg_mili_action_begin": 1, "slgheroskillunlock": [1, 3, 5]}})");
        auto player = std::make_shared<CJsonPlayer>();
        player->base2 = std::make_shared<CJsonBase>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        GiveHeroes({{11, 6101, 30, 3, 0},
                    {12, 6102, 20, 1, 0},
                    {13, 6103, 30, 1, 0},
                    {14, 6104, 20, 1, 0},
                    {15, 6105, 60, 1, 7},
                    {16, 6106, 10, 1, 0}});
        root = LoadLayout("UISlgGoOutTo.json");
        if (!root) {
            return;
        }
        model = root->GetComponent<UISlgGoOutModel>();
        column = root->FindChild("goLeft")->GetComponent<UIGoOutHeroList>();
        picker = root->FindChild("goSelectHero")->GetComponent<UIGoOutHeroSelect>();
        request = std::make_shared<SlgReqMarchData>();
        if (model) {
            model->Initialize();
            model->SetMarchData(request);
            column->Initialize(model);
        }
        handOver = std::make_unique<PickerHandOver>(picker);
    }

    [[nodiscard]] bool Ready() const { return root && model && column && picker; }
    /// The march model's hero ids by slot, as {slot, id}.
    [[nodiscard]] std::vector<std::pair<int32_t, int64_t>> MarchHeroes() const {
        std::vector<std::pair<int32_t, int64_t>> out;
        for (const auto& [slot, id] : model->SelectHeroIds()) {
            out.emplace_back(slot, id);
        }
        return out;
    }
    /// Puts heroes {slot, id} into the march as the picker would.
    void MarchWith(const std::vector<std::pair<int32_t, int64_t>>& heroes) {
        auto slots = std::make_shared<UISlgGoOutModel::EquipSlots>();
        for (const auto& [slot, id] : heroes) {
            auto hero = std::make_shared<BagSelectHeroData>();
            hero->bagData = std::make_shared<UIHeroBagItemData>(id, true);
            slots->InsertOrAssign(slot, hero);
        }
        CEventManager::FireEvent(EventSender(), CEvent::SlgMarchHeroSelect(slots));
        column->UpdateUI();
    }
    /// The march column's slot `i` (0 to 2).
    [[nodiscard]] UIGoOutHeroItem* MarchSlot(int i) const {
        return root->FindChild("goLeft/item" + std::to_string(i + 1))->GetComponent<UIGoOutHeroItem>();
    }
    /// Clicks `widget` of the march column's slot `i`.
    bool ClickMarchSlot(int i, const std::string& widget) {
        return ui.Click("UISlgGoOutTo/goLeft/item" + std::to_string(i + 1) + "/" + widget);
    }

    eng::SceneObject* root = nullptr;
    UISlgGoOutModel* model = nullptr;
    UIGoOutHeroList* column = nullptr;
    UIGoOutHeroSelect* picker = nullptr;
    std::shared_ptr<SlgReqMarchData> request;
    std::unique_ptr<PickerHandOver> handOver;
};

}  // namespace wendle::test
