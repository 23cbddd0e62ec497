// Test support of the backpack tests: an item table with owned stacks, hero cards and equipment
// pieces made from their rows and records, and widgets synthesised from their layout fields.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/backpack/UIBackpackRowItemData.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCHeroCard.gen.h"
#include "config/tables/JCHeroEquipBase.gen.h"
#include "engine/assets/Asset.h"
#include "engine/json/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/HeroCardData.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "player/items/ItemsTestSupport.h"
#include "player/items/PropMgr.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/PopupFixture.h"
#include "ui/shared/ItemDetailViews.h"

namespace wendle::test {

/// The equipment widget of the hero screens, as the tests register it.
class TestEquipItem final : public HeroEquipItemView {
public:
    void SetDescEnable(bool isShowDesc) override {
        HeroEquipItemView::SetDescEnable(isShowDesc);
        ++descSets;
    }
    int descSets = 0;  ///< calls of SetDescEnable
};

/// Items of bag tab 1 (4106 use, 4107 batch use, 4108 a choice box of three rewards needing two),
/// tab 2 (10000, the three resource cards, the time-speed card 17001 of buff 301, the time-speed
/// card 17002 and the gift chest 17003) and tab 3 (the hero piece 4109).
constexpr const char* kBackpackRows = R"(
    "4106": {"id": 4106, "type": 88, "quality": 3, "extraData": {"bagtype": "1", "bagtab": "1"}},
    "4107": {"id": 4107, "type": 88, "quality": 2, "batch_use": 1, "extraData": {"bagtype": "1", "bagtab": "1"}},
    "10000": {"id": 10000, "type": 2, "quality": 1, "sources": [1, 3], "extraData": {"bagtype": "1", "bagtab": "2"}},
    "12001": {"id": 12001, "type": 2, "quality": 2, "extraData": {"bagtype": "7", "bagtab": "2"}},
    "12002": {"id": 12002, "type": 2, "quality": 2, "extraData": {"bagtype": "7", "bagtab": "2"}},
    "12003": {"id": 12003, "type": 2, "quality": 2, "extraData": {"bagtype": "7", "bagtab": "2"}},
    "4108": {"id": 4108, "type": 89, "quality": 3, "args": [0, 2], "extraData": {"bagtype": "1", "bagtab": "1"},
             "rewards": [[{"type": 21, "id": 0, "number": 10}, {"type": 22, "id": 0, "number": 1}],
                         [{"type": 22, "id": 0, "number": 20}], [{"type": 23, "id": 0, "number": 30}]]},
    "4109": {"id": 4109, "type": 1, "quality": 7, "heroId": 7001, "sources": [1, 2, 3, 4, 5, 6], "extraData": {"bagtype": "1", "bagtab": "3"}},
    "17001": {"id": 17001, "type": 2, "quality": 3, "non_combat_buff": [301],
              "extraData": {"bagtype": "8", "bagtab": "2"}},
    "17002": {"id": 17002, "type": 2, "quality": 3, "extraData": {"bagtype": "8", "bagtab": "2"}},
    "17003": {"id": 17003, "type": 2, "quality": 3, "extraData": {"bagtype": "10", "bagtab": "2"}})";

class BackpackTest : public PopupTest {
protected:
    BackpackTest() {
        AddPropTable(kBackpackRows);
        eng::UiTypeTable::Instance().Register<TestEquipItem>("HeroEquipItem");
        canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
    }

    /// Owned stacks: stack id, item type, count (a count of 0 removes the stack).
    static void Own(const std::vector<std::tuple<int64_t, int32_t, int32_t>>& stacks) {
        ASSERT_NE(PropMgr::Instance(), nullptr);
        auto props = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<CJsonProps>>>();
        auto del = std::make_shared<std::vector<int64_t>>();
        for (const auto& [id, type, count] : stacks) {
            if (count == 0) {
                del->push_back(id);
                continue;
            }
            auto r = std::make_shared<CJsonProps>();
            r->id = id;
            r->type = type;
            r->count = count;
            (*props)[id] = r;
        }
        CEventManager::FireEvent(EventSender(), CEvent::PropsUpdate(props, del));
    }

    /// A card entry: id, config id, slot group, quality, level, copies, wearer.
    static std::shared_ptr<UIBackpackRowItemData> Card(int64_t id, int32_t cfg, int32_t group, int32_t quality,
                                                       int32_t level = 1, int64_t count = 1, int64_t wearer = 0) {
        auto row = std::make_shared<JCHeroCardData>();
        row->id = cfg;
        row->group = group;
        auto rec = std::make_shared<CJsonHeroesCard>();
        rec->id = id;
        rec->type = cfg;
        rec->quality = quality;
        rec->level = level;
        rec->count = count;
        rec->hero_client_id = wearer;
        auto e = std::make_shared<UIBackpackRowItemData>();
        e->cardData = std::make_shared<HeroCardData>(id, row, rec, nullptr);
        return e;
    }

    /// An equipment entry: id, suit, part, quality, wearer.
    static std::shared_ptr<UIBackpackRowItemData> Equip(int64_t id, int32_t suit, int32_t part, int32_t quality,
                                                        int64_t wearer = 0) {
        auto row = std::make_shared<JCHeroEquipBaseData>();
        row->id = 100 + part;
        row->suit = suit;
        row->part = part;
        row->color = quality;
        auto rec = std::make_shared<CJsonHeroEquip>();
        rec->id = id;
        rec->type = row->id;
        rec->building_id = wearer;
        rec->level = 1;
        rec->star = 1;
        auto e = std::make_shared<UIBackpackRowItemData>();
        e->equipData = std::make_shared<HeroEquipData>(id, row, rec, HeroEquipData::Tables{});
        return e;
    }

    /// An item entry of a stack id.
    static std::shared_ptr<UIBackpackRowItemData> Item(int64_t stackId) {
        auto e = std::make_shared<UIBackpackRowItemData>();
        e->propID = stackId;
        return e;
    }

    /// A layout of `widgets` under the canvas, checked for problems; its link.
    UILink* Build(const std::string& name, const std::vector<eng::WidgetRow>& widgets) {
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout(name, widgets, UILink::SynthesisOptions()), canvas, &problems);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        return root ? root->GetComponent<UILink>() : nullptr;
    }

    eng::SceneObject* canvas = nullptr;
    eng::test::UiDriver ui{h};
};

}  // namespace wendle::test
