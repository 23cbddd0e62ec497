// The collection volley: how many icons fly, their flight and fade, and when the widget closes.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/ui/BuildingCollectResUI.h"
#include "base/ui/MapSceneWidgetTypes.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "OverlayHolder.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

using BT = BUILDING_TYPE;

// The fade group sits on a child and is linked by hand, as the layout would link it. A clone needs
// this link to point at its own child, which a later test checks.
eng::SceneObject* IconTemplate(const char* name, eng::SceneObject* parent) {
    eng::SceneObject* go = eng::SceneObject::Create(name, parent);
    auto* item = go->AddComponent<CollectResUIItem>();
    item->_canvasGroup = eng::SceneObject::Create("_canvasGroup", go)->AddComponent<eng::CanvasGroup>();
    return go;
}

class BuildingCollectResTest : public ::testing::Test {
protected:
    BuildingCollectResTest() {
        RegisterMapSceneWidgetTypes();  // the clones take their layout fields with them
        eng::SceneObject* go = eng::SceneObject::Create("BuildingCollectRes");
        go->SetActive(false);
        ui = go->AddComponent<BuildingCollectResUI>();
        ui->_goOil = IconTemplate("_goOil", go);
        ui->_goMetal = IconTemplate("_goMetal", go);
        ui->_goUranium = IconTemplate("_goUranium", go);
        ui->_goNumber = eng::SceneObject::Create("_goNumber", go);
        label = ui->_goNumber->AddComponent<eng::Text>();
        holder = BuildingRecord(12, BT::BUILDING_METAL_FACTORY);
        holder->SetVPosition({2, 3});
        ui->Initialize(holder.get());
    }

    // Declared first, so the engine is built before the other members and before the constructor
    // body creates scene objects, and is destroyed after those members.
    eng::test::EngineHarness h;
    BuildingCollectResUI* ui = nullptr;
    eng::Text* label = nullptr;
    std::shared_ptr<BaseMapBuildData> holder;
    EventTap<CEvent::CloseMapSceneChildUI> closes;
};

TEST_F(BuildingCollectResTest, AVolleyLaunchesATenthOfTheAmountBetweenOneAndFifteenIcons) {
    struct Case {
        int32_t amount;
        int32_t icons;
    };
    // The amount is divided by 10 and rounded up, then held between 1 and 15: 11 gives 2, 95 gives
    // 10, 0 still gives 1 and 9999 gives 15.
    for (const Case c :
         {Case{1, 1}, Case{95, 10}, Case{150, 15}, Case{0, 1}, Case{10, 1}, Case{11, 2}, Case{9999, 15}}) {
        EXPECT_EQ(BuildingCollectResUI::IconCount(c.amount), c.icons) << c.amount;
    }
    EXPECT_EQ(ui->BuildingId, 12);
    EXPECT_EQ(ui->Holder(), nullptr) << "a volley never attaches";
    EXPECT_EQ(holder->AttachedUI().size(), 0u);
    EXPECT_FALSE(ui->_goMetal->ActiveSelf()) << "templates are only copied";

    ui->PlayInHost(static_cast<int32_t>(BT::BUILDING_METAL_FACTORY), 95);
    EXPECT_EQ(ui->_metalList.size(), 10u);
    EXPECT_TRUE(ui->IsUsing);
    EXPECT_EQ(ui->_showNum, 10);
    EXPECT_EQ(label->text(), "+95");
    EXPECT_TRUE(ui->_goNumber->ActiveSelf());
    EXPECT_EQ(ui->_metalList[0]->transform().parent(), &ui->GameObject().transform());

    // The last icon takes off 9 x 0.03 s after the first and flies 1 s.
    h.RunFor(1.2, 0.01);
    EXPECT_EQ(closes.Size(), 0u);
    EXPECT_TRUE(ui->IsUsing);
    EXPECT_TRUE(h.RunUntil([&] { return closes.Size() == 1; }, 20, 0.01));
    EXPECT_FALSE(ui->IsUsing);
    EXPECT_EQ(ui->BuildingId, 0);
    EXPECT_FALSE(ui->_goNumber->ActiveSelf()) << "the label's rise is over";

    // Three icons are enough for 30, yet the list keeps its ten clones: its size is the largest
    // volley so far, not the number flying now.
    ui->PlayInHost(static_cast<int32_t>(BT::BUILDING_METAL_FACTORY), 30);
    EXPECT_EQ(ui->_metalList.size(), 10u) << "the clones are reused";
}

TEST_F(BuildingCollectResTest, AStoreShowsItsLabelOnlyAndABattleHitOnTheCentreDrawsOneResource) {
    ui->PlayInHost(static_cast<int32_t>(BT::BUILDING_METAL_STORE), 40);
    EXPECT_EQ(label->text(), "+40");
    EXPECT_TRUE(ui->_metalList.empty());
    EXPECT_TRUE(ui->_oilList.empty());
    // With no icon in flight the widget is not marked as used, even though its label is showing.
    EXPECT_FALSE(ui->IsUsing);

    // Fixes the next random draw, so that the "any resource" hit picks a known one.
    eng::RandomSource::Current().Script({2});
    // The passed amount 1 is not used for this type: 200 replaces it, and its 20 icons are cut to
    // the limit of 15.
    ui->PlayInBattle(4, 1);
    EXPECT_EQ(ui->_oilList.size(), 15u) << "any resource: the draw picked oil, 200 of it";
    EXPECT_TRUE(ui->_metalList.empty());
    EXPECT_EQ(label->text(), "+40") << "no label in battle";
    ui->PlayInBattle(3, 20);
    EXPECT_EQ(ui->_uranium.size(), 2u);
    ui->PlayInBattle(9, 20);
    // The 2 is left from the uranium hit before, 20 / 10, which shows that the unknown type
    // changed nothing.
    EXPECT_EQ(ui->_showNum, 2) << "an unknown type launches nothing";
}

TEST_F(BuildingCollectResTest, AnIconArcsFromItsAnchorAndFadesInItsSecondHalf) {
    // Opacity stays at 1 for the first half of the flight and then falls in a straight line: at
    // 0.75 it is (1 - 0.75) x 2 = 0.5. Times past the end are held at 0.
    EXPECT_FLOAT_EQ(CollectResUIItem::GetAlpha(0.2f), 1);
    EXPECT_FLOAT_EQ(CollectResUIItem::GetAlpha(0.75f), 0.5f);
    EXPECT_FLOAT_EQ(CollectResUIItem::GetAlpha(1.2f), 0);

    ui->PlayInHost(static_cast<int32_t>(BT::BUILDING_METAL_FACTORY), 1);
    auto* item = ui->_metalList[0]->GetComponent<CollectResUIItem>();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->_canvasGroup) << "the clone's own fade group";
    // If a clone shared the template's group, fading one icon would fade the template and every
    // other copy.
    EXPECT_NE(item->_canvasGroup.get(), ui->_goMetal->GetComponent<CollectResUIItem>()->_canvasGroup.get());
    EXPECT_GE(item->_v0, 6);
    EXPECT_LE(item->_v0, 8);
    EXPECT_FLOAT_EQ(item->_a0, -14);
    EXPECT_GE(item->_v1, -3);
    EXPECT_LE(item->_v1, 3);
    // The sideways acceleration takes the sign of the sideways speed, so an icon speeds up outward
    // and does not turn back.
    EXPECT_FLOAT_EQ(item->_a1, item->_v1 >= 0 ? 1.5f : -1.5f);
    EXPECT_FLOAT_EQ(item->_canvasGroup->alpha(), 0) << "transparent until it takes off";
    h.Frame(0.1);  // the take-off
    h.RunFor(0.3, 0.1);
    // The flight time is read from the icon and not assumed to be 0.3 s, so the position check
    // holds whatever part of the take-off frame is counted.
    const float t = item->_elapseTime;
    EXPECT_GT(t, 0);
    const eng::Vector3 p = item->GameObject().transform().position();
    // The expected place is the building's position plus v x t + a x t x t / 2 on each axis,
    // starting from (2, 3).
    EXPECT_NEAR(p.x, 2 + item->_v1 * t + item->_a1 * 0.5f * t * t, 1e-4);
    EXPECT_NEAR(p.y, 3 + item->_v0 * t + item->_a0 * 0.5f * t * t, 1e-4);
    EXPECT_FLOAT_EQ(item->_canvasGroup->alpha(), 1);

    // The same seed draws the same flight.
    eng::RandomSource::Current().InitState(77);
    item->RandomArguments();
    const float a = item->_v0;
    const float b = item->_v1;
    // Setting the seed again restarts the random sequence; without it the second draw would
    // continue the first and give other speeds.
    eng::RandomSource::Current().InitState(77);
    item->RandomArguments();
    EXPECT_FLOAT_EQ(item->_v0, a);
    EXPECT_FLOAT_EQ(item->_v1, b);
}

}  // namespace
}  // namespace wendle::test
