// The tip bubble's offsets and pictures, the placement buttons and the rising map message.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../map/TestMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/ui/BuildingCreateConfirm.h"
#include "base/ui/BuildingTip.h"
#include "base/ui/MapSceneMsg.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "net/records/BaseRecords.gen.h"
#include "OverlayHolder.h"
#include "support/ButtonPress.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/UiDriver.h"
#include "ui/framework/images/ImageRefHelper.h"

namespace wendle::test {
namespace {

using BT = BUILDING_TYPE;

// SetTip puts its picture on this icon, so it is assigned before a tip is used.
BuildingTip* MakeTip() {
    eng::SceneObject* go = eng::SceneObject::Create("tip");
    auto* tip = go->AddComponent<BuildingTip>();
    tip->_imgIcon = eng::SceneObject::Create("_imgIcon", go)->AddComponent<eng::Image>();
    return tip;
}

// The offset hangs on the pair of building kind and tip type. The first five rows are pairs that
// move the tip; the last four change one half of such a pair and must give no offset.
TEST(MapSceneTipsTest, ATipSitsByItsBuildingKindAndTipTypeAndAUnitsAbove) {
    eng::test::EngineHarness h;
    struct Case {
        BT kind;
        UITipType type;
        eng::Vector2 offset;
    };
    const Case cases[] = {
        {BT::BUILDING_INFANTRY_BUNKER, UITipType::storeHouse_full_000, {0, -0.4f}},
        {BT::BUILDING_POWER_STATION, UITipType::icon_halt_000, {0, 0.1f}},
        {BT::BUILDING_METAL_FACTORY, UITipType::collectMetal_000, {0, 0.2f}},
        {BT::BUILDING_OIL_FACTORY, UITipType::collectOil_000, {0, 0.2f}},
        {BT::BUILDING_RECYCLING_STATION, UITipType::ui_slg_sby_icon_a01, {0, 0.2f}},
        {BT::BUILDING_INFANTRY_BUNKER, UITipType::icon_halt_000, {0, 0}},
        {BT::BUILDING_POWER_STATION, UITipType::icon_low_power_000, {0, 0}},
        {BT::BUILDING_METAL_FACTORY, UITipType::collectOil_000, {0, 0}},
        {BT::BUILDING_OIL_STORE, UITipType::storeHouse_full_000, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto record = BuildingRecord(1, c.kind);
        record->SetVPosition({1, 2});
        record->SetCurTipType(c.type);
        BuildingTip* tip = MakeTip();
        tip->Initialize(record.get());
        // The holder's position and the offset add up: a halted power station at y = 2 has its tip
        // at 2 + 0.1 = 2.1.
        tip->SetTip(c.type);
        EXPECT_NEAR(tip->Offset().y, c.offset.y, 1e-6);
        const eng::Vector3 p = tip->GameObject().transform().position();
        EXPECT_NEAR(p.x, 1, 1e-6);
        EXPECT_NEAR(p.y, 2 + c.offset.y, 1e-6);
        tip->UnInitialize();
    }

    auto record = std::make_shared<CJsonUnit>();
    record->id = 5;
    BaseMapUnitData unit(record, nullptr);
    BuildingTip* tip = MakeTip();
    tip->Initialize(&unit);
    // For a unit the offset is there right after Initialize, with no tip type set.
    EXPECT_NEAR(tip->Offset().y, 0.4f, 1e-6);
    tip->UnInitialize();
    // The same tip is bound again, so the 0.4 of the unit must not carry over to a holder that is
    // neither building nor unit.
    OverlayHolder point;
    tip->Initialize(&point);
    EXPECT_NEAR(tip->Offset().y, 0, 1e-6) << "another holder";
    tip->UnInitialize();
}

TEST(MapSceneTipsTest, TheStorehousePictureFollowsTheLanguageAndOthersAreTheirNames) {
    // The second argument says whether the language is Chinese. It changes the storehouse picture
    // alone among the types tried here, and as a static call it needs no engine.
    EXPECT_EQ(BuildingTip::PictureName(UITipType::storeHouse_full_000, true), "storeHouse_full_000");
    EXPECT_EQ(BuildingTip::PictureName(UITipType::storeHouse_full_000, false), "storeHouse_full_0001");
    EXPECT_EQ(BuildingTip::PictureName(UITipType::collectOil_000, false), "collectOil_000");
    EXPECT_EQ(BuildingTip::PictureName(UITipType::Icon_liandui_03, true), "Icon_liandui_03");

    eng::test::EngineHarness h;
    BuildingTip* tip = MakeTip();
    OverlayHolder holder;
    tip->Initialize(&holder);
    tip->SetTip(UITipType::storeHouse_full_000);
    EXPECT_EQ(tip->TipType, UITipType::storeHouse_full_000);
    const auto* helper = tip->_imgIcon->GetComponent<ImageRefHelper>();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->ResName(), "storeHouse_full_0001") << "the client starts in no Chinese language";
    tip->SetVisible(false);
    EXPECT_FALSE(tip->GameObject().ActiveSelf());
    tip->SetVisible(true);
    EXPECT_TRUE(tip->GameObject().ActiveSelf());
    tip->UnInitialize();
}

// Buttons are pressed through the screen, so a test needs the canvas, the camera and the view
// position set up by MakeConfirm and Look, and not just the widget.
class ConfirmTest : public ::testing::Test {
protected:
    ConfirmTest() { ShowMap(map); }
    static std::shared_ptr<BaseMapBuildData> Wall(int64_t id, int32_t x, int32_t y) {
        auto b = std::make_shared<BaseMapBuildData>();
        b->Id = id;
        b->ModelID = static_cast<int32_t>(BT::BUILDING_WALL);
        b->LocalConfigID = b->ModelID;
        // A wall covers two cells a side, so walls at x = 10 and x = 11 share a column.
        b->GridNumber = 2;
        b->PixelEdge = 40;
        b->SetSPosition(MapBuildModel::MapXYToSPosition(x, y));
        return b;
    }
    // The widget on a world-space canvas seen through the map's camera, as the overlay roots lie: the two buttons
    // side by side, in layout pixels a hundred to the map unit.
    BuildingCreateConfirm* MakeConfirm() {
        eng::SceneObject* eye = eng::SceneObject::Create("SceneCamera");
        eye->transform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<eng::Camera>();
        camera->orthographic = true;
        // Half the visible height, so the view is 9 map units tall.
        camera->orthographicSize = 4.5f;
        eng::SceneObject* root = eng::SceneObject::Create("MapUI");
        auto* canvas = root->AddComponent<eng::Canvas>();
        canvas->SetRenderMode(eng::CanvasRenderMode::WorldSpace);
        canvas->SetWorldCamera(camera);
        root->AddComponent<eng::GraphicRaycaster>();
        // At this scale a button 100 pixels wide is one map unit wide. With centres at -60 and 60
        // the buttons span -110 to -10 and 10 to 110, so a press on one cannot land on the other.
        root->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
        eng::SceneObject* go = eng::SceneObject::Create("confirm", root);
        go->AddComponent<eng::RectTransform>();
        auto* c = go->AddComponent<BuildingCreateConfirm>();
        c->btnConfirm = MakeButton("btnConfirm", *go, -60);
        c->btnCancel = MakeButton("btnCancel", *go, 60);
        parent = &root->transform();
        return c;
    }
    static eng::Button* MakeButton(const char* name, eng::SceneObject& parent, float x) {
        eng::SceneObject* go = eng::SceneObject::Create(name, &parent);
        auto* rt = go->AddComponent<eng::RectTransform>();
        rt->SetSizeDelta({100, 60});
        rt->SetLocalPosition({x, 0, 0});
        go->AddComponent<eng::Image>();
        return go->AddComponent<eng::Button>();
    }
    // Brings the widget's holder to the middle of the screen, as the map's camera follows a placing.
    void Look(const IMapUICtrl& holder) {
        // Keeps the camera at its depth of -10 and moves it in the plane. A press is made at a
        // screen point, so this comes after Initialize has placed the widget.
        camera->transform().SetPosition({holder.VPosition().x, holder.VPosition().y, -10});
    }

    eng::test::EngineHarness h;
    // Takes the harness in its initialiser, so it must stay declared after it.
    eng::test::UiDriver ui{h};
    std::shared_ptr<TestMap> map = std::make_shared<TestMap>();
    eng::Camera* camera = nullptr;
    eng::Transform* parent = nullptr;
};

// Whether the place can be confirmed is decided during Initialize, so the standing wall must be in
// the map's dictionary before that call.
TEST_F(ConfirmTest, AnOverlappingPlacementCannotBeConfirmedButCancelWorks) {
    EventTap<CEvent::ConfirmBuild, CEvent::CancelBuild> tap;
    auto standing = Wall(1, 10, 10);
    map->MapBuildDic()[1] = standing;
    auto placing = Wall(BaseMapBuildData::PlacingId, 11, 10);
    BuildingCreateConfirm* confirm = MakeConfirm();
    confirm->Initialize(placing.get(), parent);
    Look(*placing);
    EXPECT_FALSE(confirm->btnConfirm->interactable()) << "across the standing wall";
    ASSERT_TRUE(Press(ui, confirm->btnCancel));
    ASSERT_EQ(tap.Count<CEvent::CancelBuild>(), 1u);
    // The event carries the very record being placed, which the widget was given as a raw holder
    // pointer.
    EXPECT_EQ(tap.Of<CEvent::CancelBuild>()[0].data, placing);
    // The press itself succeeds, as the button is still there to be hit. That no event follows is
    // due to the button not being interactable.
    ASSERT_TRUE(Press(ui, confirm->btnConfirm));
    EXPECT_EQ(tap.Count<CEvent::ConfirmBuild>(), 0u) << "a player's press on the unusable button does nothing";

    confirm->UnInitialize();
    EXPECT_FALSE(eng::UiPresser::ReachPoint(confirm->btnCancel->GameObject(), "")) << "hidden with the holder gone";
    // If handlers stayed behind, binding the widget again would add a second set and one press
    // would send two events.
    EXPECT_EQ(confirm->btnCancel->onClick.ListenerCount(), 0u) << "the handlers go with the holder";
    EXPECT_EQ(confirm->btnConfirm->onClick.ListenerCount(), 0u);

    // The switch belongs to a singleton, so it is turned back on further down. The two walls still
    // overlap; just the check is off.
    MapDefine::Instance()->collision = false;  // now every place passes
    confirm->Initialize(placing.get(), parent);
    EXPECT_TRUE(confirm->btnConfirm->interactable()) << "a pooled widget starts from its own placement";
    ASSERT_TRUE(Press(ui, confirm->btnConfirm));
    ASSERT_EQ(tap.Count<CEvent::ConfirmBuild>(), 1u);
    EXPECT_EQ(tap.Of<CEvent::ConfirmBuild>()[0].data, placing);
    MapDefine::Instance()->collision = true;
    // Overrides the result found during Initialize, which had left the button usable.
    confirm->SetConfirmBtnEnable(false);
    EXPECT_FALSE(confirm->btnConfirm->interactable());
    confirm->UnInitialize();

    OverlayHolder point;
    confirm->Initialize(&point, parent);
    Look(point);
    ASSERT_TRUE(Press(ui, confirm->btnCancel));
    // The count is still the 1 from the first cancel. The press reached the button, but this
    // holder has no building record to send.
    EXPECT_EQ(tap.Count<CEvent::CancelBuild>(), 1u) << "not a building: nothing";
    confirm->UnInitialize();
}

// The message takes its starting point from the holder and then stands on its own. It can
// therefore outlast the holder, which keeps no entry for it.
TEST(MapSceneMsgTest, AMessageRisesOneUnitInOneSecondAndClosesWithoutAttaching) {
    eng::test::EngineHarness h;
    EventTap<CEvent::CloseMapSceneChildUI> closes;
    OverlayHolder point;
    point.position = {3, 4};
    eng::SceneObject* go = eng::SceneObject::Create("msg");
    auto* msg = go->AddComponent<MapSceneMsg>();
    eng::SceneObject* number = eng::SceneObject::Create("_goNumber", go);
    auto* text = number->AddComponent<eng::Text>();
    // One object carries the text, is the thing that moves and is hidden at the end, so it is the
    // height of this child that is measured.
    msg->_goNumber = number;
    msg->Initialize(&point);
    EXPECT_EQ(msg->Holder(), nullptr);
    EXPECT_EQ(point.AttachedUI().size(), 0u);
    msg->ShowMsg("talent");
    EXPECT_EQ(text->text(), "talent");
    EXPECT_TRUE(number->ActiveSelf());
    h.RunFor(0.5, 0.05);
    // The rise goes from y = 4 to y = 5. A quintic ease-out has covered 1 - 0.5^5 = 0.96875 of it
    // at half time, which gives about 4.97 and fits between the bounds below.
    const float half = number->transform().position().y;
    EXPECT_GT(half, 4.9f) << "a quintic ease-out has risen most of the way at half time";
    EXPECT_LT(half, 5);
    EXPECT_EQ(closes.Size(), 0u);
    // The close request marks the end of the rise, so the final height and the hidden text are
    // checked after it.
    EXPECT_TRUE(h.RunUntil([&] { return closes.Size() == 1; }, 40, 0.05));
    EXPECT_NEAR(number->transform().position().y, 5, 1e-4);
    EXPECT_FALSE(number->ActiveSelf());
}

}  // namespace
}  // namespace wendle::test
