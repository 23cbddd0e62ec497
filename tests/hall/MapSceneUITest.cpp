// The base-map overlay: its roots, the widgets it hands out and takes back, its pool and its end.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../base/ui/OverlayHolder.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/MapDefine.h"
#include "base/ui/BuildingCollectResUI.h"
#include "base/ui/BuildingCreateConfirm.h"
#include "base/ui/BuildingCuringBar.h"
#include "base/ui/BuildingHpBar.h"
#include "base/ui/BuildingProduceBar.h"
#include "base/ui/BuildingSmoke.h"
#include "base/ui/BuildingTimeBar.h"
#include "base/ui/BuildingTip.h"
#include "base/ui/BuildingTwinkle.h"
#include "base/ui/MapSceneMsg.h"
#include "engine/assets/AssetSystem.h"
#include "engine/codec/Picture.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "hall/MapSceneUI.h"
#include "support/ButtonPress.h"
#include "support/DebugSwitch.h"
#include "support/EventTap.h"
#include "support/UiDriver.h"
#include "ui/common/UiCommonFixture.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// The fixture sets the server clock to this before each test, and Repairing dates its records back
// from the same value, so the seconds a bar has left are whole numbers that do not depend on the
// machine's clock.
constexpr int64_t kNow = 1'700'000'000;

// A bare owner for event handlers: handlers are registered under its address, which lets the
// fixture take them all off with one call.
class MapAnswer final : public CEventOwner {};

// The tests talk to the overlay the way the map does, by events. An open event carries a holder,
// the overlay attaches a widget to it, and GetUIData reads that widget back by its type. UsingUI,
// UsingCount and PooledCount then tell whether the widget is handed out or waiting, so most tests
// check both the holder's side and the overlay's side of each step.
class MapSceneUITest : public FrameworkTest {
protected:
    // MapDefine has to exist before the overlay opens, since the overlay's roots are children of
    // the MapUI object under it. The class is registered here because OpenOverlay opens the dialog
    // by its type. Opening itself is left to each test, so that one can register handlers or a
    // reporter first.
    MapSceneUITest() {
        Utility::SetServerTime(kNow);
        eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
        // The map scene's camera, as the map sets it: looking at the ground from in front of it.
        eng::SceneObject* eye = eng::SceneObject::Create("SceneCamera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<eng::Camera>();
        camera->orthographic = true;
        // Half the height of the view: with the camera at y 0 it shows the ground from y -4.5 to
        // 4.5. The confirmation test presses buttons where this camera shows them, so the
        // positions used there must stay inside that range.
        camera->orthographicSize = 4.5f;
        MapSceneUI::RegisterClass();
    }
    // The body runs while `answer` is still alive, so its handlers go before their owner's address
    // becomes invalid. The handler of the first test captures that test's locals by reference;
    // left registered, it would be called with dead references when the next overlay opens.
    ~MapSceneUITest() override { CEventManager::UnregEventHandler(&answer); }

    // A fatal ASSERT_NE can only be used in a function returning void, so this one only records
    // the failure and still returns the pointer. Each caller therefore checks the result again
    // with ASSERT_NE before using it.
    MapSceneUI* OpenOverlay() {
        MapSceneUI* ui = Open<MapSceneUI>();
        EXPECT_NE(ui, nullptr);
        return ui;
    }
    // `remain` is the number of seconds a time bar starts from: 100 gives a bar with a maximum of
    // 100, while 0 is below the one second a bar needs and opens none. The holder is not a
    // building, so events that need one ignore it.
    static std::shared_ptr<OverlayHolder> Holder(int32_t remain) {
        auto h = std::make_shared<OverlayHolder>();
        h->remain = remain;
        return h;
    }
    // Asks for an ordinary time bar. Firing twice with one holder is a repeated request for the
    // bar it already has, whereas a new holder needs a widget of its own.
    static void Fire(const std::shared_ptr<IMapUICtrl>& data) {
        CEventManager::FireEvent(nullptr, CEvent::OpenTimeBar(data));
    }
    // A building whose repair has `left` of 100 s to go.
    static std::shared_ptr<BaseMapBuildData> Repairing(int64_t id, int32_t left) {
        std::shared_ptr<CJsonBuilding> svr;
        std::shared_ptr<JCBuildingData> cfg;
        // The two out pointers reach into the record that is returned, so the times written
        // through them below are the ones the overlay reads from the building.
        auto r = BuildingRecord(id, BUILDING_TYPE::BUILDING_WALL, &svr, &cfg);
        cfg->repairTime = {100};
        // The start is moved back by the time already spent. With `left` 60 the repair began 40 s
        // before kNow and ends 60 s after it, so a bar opened now gets a maximum of 60.
        svr->start_repaire_time = kNow - (100 - left);
        return r;
    }

    MapAnswer answer;
};

// The overlay fires MapSceneUILoaded while it is opening, so the handler runs before OpenOverlay
// returns. At that moment the overlay already serves ordinary time bars but not guide bars, which
// is why the guide request is fired a second time once the overlay is up.
TEST_F(MapSceneUITest, ShowingFindsTheRootsIgnoresCloseAllAndAsksTheMapOnceForItsWidgets) {
    auto early = Holder(30);
    auto guide = Holder(30);
    int loaded = 0;
    // Registered before the overlay opens; later would be too late, as the event has already been
    // fired when Open returns.
    CEventManager::RegEventHandler<CEvent::MapSceneUILoaded>(&answer, [&](const EventSender&, const auto&) {
        ++loaded;
        Fire(early);
        CEventManager::FireEvent(nullptr, CEvent::OpenGuideTimeBar(guide, 30));
    });
    MapSceneUI* ui = OpenOverlay();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(loaded, 1);
    EXPECT_NE(early->GetUIData<BuildingTimeBar>(), nullptr) << "a time bar asked for in the answer arrives";
    EXPECT_EQ(guide->GetUIData<BuildingTimeBar>(), nullptr) << "a guide bar asked for there does not";
    CEventManager::FireEvent(nullptr, CEvent::OpenGuideTimeBar(guide, 30));
    ASSERT_NE(guide->GetUIData<BuildingTimeBar>(), nullptr) << "after the answer it does";
    EXPECT_TRUE(guide->GetUIData<BuildingTimeBar>()->_guideMode);

    // The roots are compared by object address, so each has to be the very child of the map's
    // MapUI with that name, not merely an object that looks like it.
    eng::SceneObject* mapUI = MapDefine::Instance()->GameObject().FindChild("MapUI");
    ASSERT_NE(mapUI, nullptr);
    EXPECT_EQ(&ui->RootBar()->GameObject(), mapUI->FindChild("bar"));
    EXPECT_EQ(&ui->RootTip()->GameObject(), mapUI->FindChild("tip"));
    EXPECT_EQ(&ui->RootParticle()->GameObject(), mapUI->FindChild("particle"));
    EXPECT_EQ(early->GetUIData<BuildingTimeBar>()->GameObject().transform().parent(), ui->RootBar());

    EXPECT_TRUE(ui->isIgnoreClose);
    // Both ways of closing everything are tried, and two frames follow so that a close carried out
    // later would show as well. The count of `loaded` staying at 1 rules out that the overlay was
    // closed and opened anew.
    mgr->CloseAll();
    mgr->CloseDialogues();
    h.RunFrames(2);
    EXPECT_TRUE(ui->IsShow()) << "close-all leaves the overlay";
    EXPECT_EQ(loaded, 1);
}

TEST_F(MapSceneUITest, ARepeatedTimeBarRestartsOnTopAndARepeatedRepairBarChangesNothing) {
    MapSceneUI* ui = OpenOverlay();
    ASSERT_NE(ui, nullptr);
    // Two holders are needed to see the raising: a's bar starts as sibling 0 and b's as sibling 1,
    // and the repeated request for a has to turn that order round.
    auto a = Holder(100);
    auto b = Holder(100);
    Fire(a);
    Fire(b);
    auto* bar = a->GetUIData<BuildingTimeBar>();
    ASSERT_NE(bar, nullptr);
    // The bar reads the holder on every frame, with no event in between. Its maximum is still 100,
    // so with 50 left the fill is (100 - 50) / 100 = 0.5.
    a->remain = 50;
    h.Frame(0.1);
    EXPECT_FLOAT_EQ(bar->_imgFill->fillAmount(), 0.5f);
    EXPECT_EQ(bar->GameObject().transform().GetSiblingIndex(), 0u);

    // The repeated request takes the maximum anew from what is left now, 50. The next frame then
    // computes (50 - 50) / 50 = 0, an empty bar, although the holder itself has not changed.
    Fire(a);
    EXPECT_EQ(a->GetUIData<BuildingTimeBar>(), bar) << "the attached bar is reused";
    EXPECT_EQ(ui->UsingUI().size(), 2u);
    EXPECT_EQ(bar->_maxValue, 50);
    h.Frame(0.1);
    EXPECT_FLOAT_EQ(bar->_imgFill->fillAmount(), 0) << "restarted from empty";
    EXPECT_EQ(bar->GameObject().transform().GetSiblingIndex(), 1u) << "raised to the last sibling";

    auto wall = Repairing(7, 60);
    CEventManager::FireEvent(nullptr, CEvent::OpenHPBar(wall));
    auto* hp = wall->GetUIData<BuildingHpBar>();
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(hp->_maxValue, 60);
    auto later = Repairing(7, 40);
    // Only the data inside the holder is replaced, so the overlay still sees the same building
    // with its bar attached, now with 40 s to go. A bar that restarted would show a maximum of 40
    // instead of 60.
    wall->buildingData = later->buildingData;
    CEventManager::FireEvent(nullptr, CEvent::OpenHPBar(wall));
    EXPECT_EQ(wall->GetUIData<BuildingHpBar>(), hp);
    EXPECT_EQ(hp->_maxValue, 60) << "an attached repair bar is not restarted";

    auto idle = Holder(0);
    Fire(idle);
    EXPECT_EQ(idle->GetUIData<BuildingTimeBar>(), nullptr) << "less than 1 s: ignored";
    // Widgets are looked up on a holder by type: `a` still carries its time bar here, and that one
    // must not be mistaken for a repair bar.
    CEventManager::FireEvent(nullptr, CEvent::OpenHPBar(a));
    EXPECT_EQ(a->GetUIData<BuildingHpBar>(), nullptr) << "not a building";
}

TEST_F(MapSceneUITest, TheEarliestReturnedWidgetIsReusedBeforeAnyClone) {
    MapSceneUI* ui = OpenOverlay();
    ASSERT_NE(ui, nullptr);
    std::vector<std::shared_ptr<OverlayHolder>> holders;
    for (int i = 0; i < 3; ++i) {
        holders.push_back(Holder(100));
        Fire(holders.back());
    }
    BuildingTimeBar* first = holders[0]->GetUIData<BuildingTimeBar>();
    BuildingTimeBar* third = holders[2]->GetUIData<BuildingTimeBar>();
    // Closed in the opposite order to their opening, so the expectations below can tell the pool's
    // rule. A pool giving back the last returned, or the oldest widget, would hand out `first`
    // next; only first in, first out gives `third`.
    third->CloseUI();
    first->CloseUI();
    EXPECT_EQ(ui->UsingUI().size(), 1u);
    EXPECT_EQ(ui->PooledCount(), 2u);
    EXPECT_FALSE(first->GameObject().ActiveSelf()) << "pooled widgets wait inactive";
    EXPECT_EQ(holders[0]->AttachedUI().size(), 0u) << "and detached";
    EXPECT_EQ(first->Holder(), nullptr);

    auto next = Holder(100);
    Fire(next);
    EXPECT_EQ(next->GetUIData<BuildingTimeBar>(), third) << "returned first, reused first";
    auto again = Holder(100);
    Fire(again);
    EXPECT_EQ(again->GetUIData<BuildingTimeBar>(), first);
    auto fresh = Holder(100);
    Fire(fresh);
    BuildingTimeBar* clone = fresh->GetUIData<BuildingTimeBar>();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, first);
    EXPECT_NE(clone, third);
    // `next` and `again` emptied the pool, which is what forced the clone for `fresh`. In use are
    // now four bars: the one of holders[1], never closed, and those of `next`, `again` and
    // `fresh`.
    EXPECT_EQ(ui->PooledCount(), 0u);
    EXPECT_EQ(ui->UsingCount<BuildingTimeBar>(), 4u);
}

// The overlay takes back only widgets it handed out itself. The debug switch is on for this test,
// as the refusal is read from the log.
TEST_F(MapSceneUITest, AForeignWidgetIsRefusedWithItsErrorLine) {
    ASSERT_TRUE(SetDebugSwitch(true));
    MapSceneUI* ui = OpenOverlay();
    ASSERT_NE(ui, nullptr);
    eng::test::LogCapture log;
    // Made directly on an object of its own, so it has the right type but was never in the
    // overlay's list of widgets in use.
    auto* stranger = eng::SceneObject::Create("stranger")->AddComponent<BuildingTimeBar>();
    // CloseUI reaches the overlay through the close event and RecycleUI calls it directly. Neither
    // route may let the stranger into the pool, from where it would later be handed out as the
    // overlay's own.
    stranger->CloseUI();
    ui->RecycleUI(stranger);
    // The two texts say that this scene UI is not legitimate, followed by the object's name, and
    // that it cannot be recycled.
    EXPECT_TRUE(log.Contains("该场景UI不合法：stranger,")) << "names the widget's object";
    EXPECT_TRUE(log.Contains("无法回收"));
    EXPECT_EQ(ui->PooledCount(), 0u);
    CEventManager::FireEvent(nullptr, CEvent::CloseMapSceneChildUI());
    EXPECT_EQ(ui->PooledCount(), 0u) << "no widget: ignored";
    ASSERT_TRUE(SetDebugSwitch(false));
}

// Three kinds of widget with different ends: smoke stays until it is closed and merely changes its
// type, the twinkle ends by itself, and the healing bar ends with the station's queue.
TEST_F(MapSceneUITest, SmokeAndTwinkleGoUnderTheParticleRootAndTheHealingBarCountsItsStation) {
    MapSceneUI* ui = OpenOverlay();
    ASSERT_NE(ui, nullptr);
    auto power = BuildingRecord(4, BUILDING_TYPE::BUILDING_POWER_STATION);
    CEventManager::FireEvent(nullptr, CEvent::OpenSmoke(power, BuildingSmoke::SmokeType::red));
    auto* smoke = power->GetUIData<BuildingSmoke>();
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->GameObject().transform().parent(), ui->RootParticle());
    ASSERT_TRUE(smoke->_red);
    EXPECT_TRUE(smoke->_red->ActiveSelf());
    // A second request with another type must not take a second widget: the attached smoke is kept
    // and shows its other object.
    CEventManager::FireEvent(nullptr, CEvent::OpenSmoke(power, BuildingSmoke::SmokeType::normal));
    EXPECT_EQ(power->GetUIData<BuildingSmoke>(), smoke);
    EXPECT_TRUE(smoke->_normal->ActiveSelf());

    CEventManager::FireEvent(nullptr, CEvent::OpenTwinkle(power));
    auto* twinkle = power->GetUIData<BuildingTwinkle>();
    ASSERT_NE(twinkle, nullptr);
    EXPECT_TRUE(twinkle->IsPlaying());
    EXPECT_TRUE(h.RunUntil([&] { return power->GetUIData<BuildingTwinkle>() == nullptr; }, 100, 0.1))
        << "the twinkle closes itself into the pool";
    // The smoke is still in use, so the single pooled widget is the twinkle.
    EXPECT_EQ(ui->PooledCount(), 1u);

    std::shared_ptr<CJsonBuilding> svr;
    auto station = BuildingRecord(9, BUILDING_TYPE::BUILDING_RECYCLING_STATION, &svr);
    CEvent::OpenCuringBar curing;
    // One event object is fired twice, unchanged. Only the station's record differs between the
    // two, so it is the soldier queue that decides whether a bar opens.
    curing.data = station;
    CEventManager::FireEvent(nullptr, curing);
    EXPECT_EQ(station->GetUIData<BuildingCuringBar>(), nullptr) << "no queue: ignored";
    svr->soldierQueue = std::make_shared<CJsonSoldierQueue>();
    // Frames have run for the twinkle since the fixture set the clock, so the queue starts from
    // the current server time. With a `cd` of 2 the bar's maximum is then exactly 2, and the queue
    // ends well within the frames allowed below.
    svr->soldierQueue->begin_upgrade = Utility::GetServerTime();
    svr->soldierQueue->cd = 2;
    CEventManager::FireEvent(nullptr, curing);
    auto* healing = station->GetUIData<BuildingCuringBar>();
    ASSERT_NE(healing, nullptr);
    EXPECT_EQ(healing->_data.get(), station.get());
    EXPECT_EQ(healing->_maxValue, 2);
    EXPECT_TRUE(h.RunUntil([&] { return station->GetUIData<BuildingCuringBar>() == nullptr; }, 100, 0.1));
}

TEST_F(MapSceneUITest, AProductionBarOpensOverABuildingOnlyAndIsBoundToTheEventsKind) {
    MapSceneUI* ui = OpenOverlay();
    ASSERT_NE(ui, nullptr);
    using PType = BuildingProduceBar::ProduceType;
    // Two ways of not being a building: a build data object with nothing filled in, and a holder
    // of another class altogether. Both must be turned away before a widget is taken, hence the
    // check on the overlay's count and not on the holders.
    auto bare = std::make_shared<BaseMapBuildData>();
    auto unit = Holder(30);
    CEventManager::FireEvent(nullptr, CEvent::OpenProduceBar(bare, PType::Unit));
    CEventManager::FireEvent(nullptr, CEvent::OpenProduceBar(unit, PType::Unit));
    EXPECT_EQ(ui->UsingCount<BuildingProduceBar>(), 0u) << "no building: ignored";

    std::shared_ptr<CJsonBuilding> svr;
    auto factory = BuildingRecord(10, BUILDING_TYPE::BUILDING_INFANTRY_FACTORY, &svr);
    svr->soldierQueue = std::make_shared<CJsonSoldierQueue>();
    svr->soldierQueue->begin_upgrade = Utility::GetServerTime();
    svr->soldierQueue->cd = 3;
    // The factory has a soldier queue, yet the event says Mine, and the bar has to take the
    // event's word. The second event, with SlgUnit, shows that an attached bar is bound again
    // instead of keeping its first kind.
    CEventManager::FireEvent(nullptr, CEvent::OpenProduceBar(factory, PType::Mine));
    auto* bar = factory->GetUIData<BuildingProduceBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GameObject().transform().parent(), ui->RootBar());
    EXPECT_EQ(bar->PType(), PType::Mine);
    EXPECT_TRUE(bar->_txtTime && bar->_imgFill && bar->_icon) << "the template's fields came along";
    CEventManager::FireEvent(nullptr, CEvent::OpenProduceBar(factory, PType::SlgUnit));
    EXPECT_EQ(factory->GetUIData<BuildingProduceBar>(), bar) << "the same bar, bound again";
    EXPECT_EQ(bar->PType(), PType::SlgUnit);
    EXPECT_EQ(ui->UsingCount<BuildingProduceBar>(), 1u);
    EXPECT_TRUE(h.RunUntil([&] { return factory->GetUIData<BuildingProduceBar>() == nullptr; }, 100, 0.1))
        << "the soldier queue ends and the bar closes itself into the pool";
    EXPECT_EQ(ui->PooledCount(), 1u);
}

TEST_F(MapSceneUITest, ClosingTheOverlayDestroysEveryWidgetInUseAndPooled) {
    MapSceneUI* ui = OpenOverlay();
    ASSERT_NE(ui, nullptr);
    auto a = Holder(100);
    auto b = Holder(100);
    Fire(a);
    Fire(b);
    // These references can be asked whether their object still lives. A plain pointer could not be
    // examined after the overlay has destroyed the widget.
    eng::Ref<BuildingTimeBar> inUse = a->GetUIData<BuildingTimeBar>();
    eng::Ref<BuildingTimeBar> pooled = b->GetUIData<BuildingTimeBar>();
    pooled->CloseUI();
    ASSERT_EQ(ui->PooledCount(), 1u);

    CEventManager::FireEvent(nullptr, CEvent::CloseMapSceneUI());
    // The frames let the destruction be carried out before the references are asked. The holder
    // outlives its widget, so it must have been detached, or it would go on pointing at a
    // destroyed one.
    h.RunFrames(2);
    EXPECT_FALSE(inUse.IsAlive());
    EXPECT_FALSE(pooled.IsAlive());
    EXPECT_EQ(a->AttachedUI().size(), 0u) << "detached before it went";
    EXPECT_EQ(MapSceneUI::Instance(), nullptr);
    Fire(a);
    EXPECT_EQ(a->GetUIData<BuildingTimeBar>(), nullptr) << "no overlay hands anything out";
}

TEST_F(MapSceneUITest, TheReporterHearsEachHandOutAndRecycle) {
    std::vector<std::string> lines;
    // Set on the class, so it is in place before the overlay exists and hears the very first
    // hand-out.
    MapSceneUI::SetReporter([&](const std::string& line) { lines.push_back(line); });
    MapSceneUI* ui = OpenOverlay();
    ASSERT_NE(ui, nullptr);
    auto a = Holder(100);
    Fire(a);
    Fire(a);
    a->GetUIData<BuildingTimeBar>()->CloseUI();
    Fire(a);
    // The reporter refers to the local `lines` and belongs to the class, so it would outlive this
    // test; it is taken off while the vector still exists.
    MapSceneUI::SetReporter(nullptr);
    // Four steps give three lines. The first request makes a widget, the repeated one reports
    // nothing, the close recycles it, and the last request takes it from the pool. The counts in
    // each line are those after its step: 1 and 0, then 0 and 1, then 1 and 0 again.
    EXPECT_EQ(lines, (std::vector<std::string>{"overlay: new BuildingTimeBar, 1 in use, 0 pooled",
                                               "overlay: recycled BuildingTimeBar, 0 in use, 1 pooled",
                                               "overlay: pooled BuildingTimeBar, 1 in use, 0 pooled"}))
        << "an attached widget handed out again is no new hand-out";
}

TEST_F(MapSceneUITest, AHiddenOverlayHearsNothingAndItsClosedWidgetsStayInUse) {
    MapSceneUI* ui = OpenOverlay();
    ASSERT_NE(ui, nullptr);
    auto a = Holder(100);
    Fire(a);
    BuildingTimeBar* bar = a->GetUIData<BuildingTimeBar>();
    // An inactive overlay stops receiving events, and closing a widget is only an event to it. So
    // the bar stays attached and counted in use, and a request made now is not served.
    ui->GameObject().SetActive(false);
    bar->CloseUI();
    EXPECT_EQ(ui->UsingUI().size(), 1u) << "the close event is lost while hidden";
    EXPECT_EQ(a->GetUIData<BuildingTimeBar>(), bar);
    auto b = Holder(100);
    Fire(b);
    EXPECT_EQ(b->GetUIData<BuildingTimeBar>(), nullptr);
}

TEST_F(MapSceneUITest, VolleysTakeAWidgetEachAndABattleHitWaitsForItsBuildingsVolley) {
    MapSceneUI* ui = OpenOverlay();
    ASSERT_NE(ui, nullptr);
    auto factory = BuildingRecord(21, BUILDING_TYPE::BUILDING_METAL_FACTORY);
    // Unlike bars and tips, a collection never reuses the widget already at its building, because
    // volleys may overlap. The amounts differ so that the first volley is over before the second,
    // which fixes the order in which the two widgets return to the pool.
    CEventManager::FireEvent(nullptr, CEvent::PlayCollectResAnimation(factory, 50));
    CEventManager::FireEvent(nullptr, CEvent::PlayCollectResAnimation(factory, 150));  // lands 0.3 s later
    ASSERT_EQ(ui->UsingCount<BuildingCollectResUI>(), 2u) << "two collections, two widgets";
    // UsingUI keeps the order of handing out, so index 0 is the volley of 50, and index 2 further
    // down is the store's hit.
    auto* first = dynamic_cast<BuildingCollectResUI*>(ui->UsingUI()[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GameObject().transform().parent(), ui->RootBar());
    EXPECT_EQ(first->_metalList.size(), 5u) << "the template came with its icon templates";
    // Asked by building id: 21 is the factory with its volleys under way, and nothing has been
    // started for 22 yet.
    EXPECT_TRUE(ui->IsFloatResourcePlaying(21));
    EXPECT_FALSE(ui->IsFloatResourcePlaying(22));

    CEventManager::FireEvent(nullptr, CEvent::FloatingResource(factory));
    EXPECT_EQ(ui->UsingCount<BuildingCollectResUI>(), 2u) << "a hit during the volley is ignored";
    auto store = BuildingRecord(22, BUILDING_TYPE::BUILDING_METAL_STORE);
    CEventManager::FireEvent(nullptr, CEvent::PlayCollectResAnimation(store, 50));
    EXPECT_EQ(ui->UsingCount<BuildingCollectResUI>(), 2u) << "only the factories collect";
    // The same store that a collection passed over does answer a battle hit. The wall below
    // answers neither by a widget, so the count stays at 3.
    CEventManager::FireEvent(nullptr, CEvent::FloatingResource(store));
    ASSERT_EQ(ui->UsingCount<BuildingCollectResUI>(), 3u);
    auto* hit = dynamic_cast<BuildingCollectResUI*>(ui->UsingUI()[2].get());
    EXPECT_EQ(hit->_metalList.size(), 15u) << "a store hit throws 15 metal icons";
    auto wall = BuildingRecord(23, BUILDING_TYPE::BUILDING_WALL);
    CEventManager::FireEvent(nullptr, CEvent::FloatingResource(wall));
    EXPECT_EQ(ui->UsingCount<BuildingCollectResUI>(), 3u);

    EXPECT_TRUE(h.RunUntil([&] { return ui->UsingCount<BuildingCollectResUI>() == 0; }, 200, 0.02));
    EXPECT_EQ(ui->PooledCount(), 3u);
    // All three widgets are waiting, and the list in use is empty, so the new volley is at index
    // 0. It takes the widget that came back first, leaving 2 in the pool.
    CEventManager::FireEvent(nullptr, CEvent::PlayCollectResAnimation(factory, 10));
    EXPECT_EQ(ui->UsingUI()[0].get(), first) << "the earliest returned comes back first";
    EXPECT_EQ(ui->PooledCount(), 2u);
}

// Each kind has its own rule for a repeated request: a tip is changed in place, while every
// message gets a widget of its own.
TEST_F(MapSceneUITest, TipsConfirmationsAndMessagesOpenWithTheirRules) {
    MapSceneUI* ui = OpenOverlay();
    ASSERT_NE(ui, nullptr);
    auto bunker = BuildingRecord(31, BUILDING_TYPE::BUILDING_INFANTRY_BUNKER);
    bunker->SetVPosition({1, 1});
    bunker->SetCurTipType(UITipType::storeHouse_full_000);
    CEventManager::FireEvent(nullptr, CEvent::OpenBuildingTip(bunker));
    auto* tip = bunker->GetUIData<BuildingTip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GameObject().transform().parent(), ui->RootTip());
    // The roots are scaled from layout pixels to map units, which costs the world position a few digits.
    constexpr float kNear = 1e-4f;
    // The height goes by the tip's type. Over the same position, (1, 1), this type sits at y 0.6
    // and icon_halt_000 further down at y 1, so changing the type of an attached tip has to move
    // it as well.
    EXPECT_NEAR(tip->GameObject().transform().position().y, 0.6f, kNear);
    ASSERT_TRUE(tip->_imgIcon);
    EXPECT_EQ(eng::UiPresser::HitAt(eng::UiPresser::Centre(tip->_imgIcon->GameObject())), nullptr)
        << "a tip lets a tap through to the building under it";
    bunker->SetCurTipType(UITipType::icon_halt_000);
    CEventManager::FireEvent(nullptr, CEvent::OpenBuildingTip(bunker));
    EXPECT_EQ(bunker->GetUIData<BuildingTip>(), tip) << "the attached tip changes its type";
    EXPECT_EQ(tip->TipType, UITipType::icon_halt_000);
    EXPECT_NEAR(tip->GameObject().transform().position().y, 1, kNear);

    // Lowered before the confirmation opens, since the confirm button is expected to take a press
    // only for a place without collision.
    MapDefine::Instance()->collision = false;
    // Set up ahead of the presses, so that each event they fire is counted. The event's data is
    // compared by pointer: it must be the very record that was being placed.
    EventTap<CEvent::ConfirmBuild, CEvent::CancelBuild> taps;
    auto placing = BuildingRecord(BaseMapBuildData::PlacingId, BUILDING_TYPE::BUILDING_WALL);
    CEventManager::FireEvent(nullptr, CEvent::OpenConfirmBuildUI(placing));
    auto* confirm = placing->GetUIData<BuildingCreateConfirm>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(confirm->btnCancel);
    EXPECT_TRUE(confirm->btnConfirm->interactable());
    // Both buttons take a player's press where the map's camera shows them.
    eng::test::UiDriver presser{h};
    ASSERT_TRUE(Press(presser, confirm->btnConfirm));
    ASSERT_EQ(taps.Count<CEvent::ConfirmBuild>(), 1u);
    EXPECT_EQ(taps.Of<CEvent::ConfirmBuild>()[0].data, placing);
    ASSERT_TRUE(Press(presser, confirm->btnCancel));
    EXPECT_EQ(taps.Count<CEvent::CancelBuild>(), 1u);
    MapDefine::Instance()->collision = true;

    auto point = Holder(0);
    point->position = {4, 4};
    CEventManager::FireEvent(nullptr, CEvent::OpenMapSceneMsg(point, "a"));
    CEventManager::FireEvent(nullptr, CEvent::OpenMapSceneMsg(point, "b"));
    ASSERT_EQ(ui->UsingCount<MapSceneMsg>(), 2u) << "two messages at one point, two widgets";
    // The latest hand-out is at the back, so this is the widget of "b". Had the second request
    // reused the first widget, there would be one in use, not two.
    auto* second = dynamic_cast<MapSceneMsg*>(ui->UsingUI().back().get());
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->_goNumber);
    EXPECT_EQ(second->_goNumber->GetComponent<eng::Text>()->text(), "b");
    EXPECT_TRUE(h.RunUntil([&] { return ui->UsingCount<MapSceneMsg>() == 0; }, 100, 0.05));
}

// A pooled tip shown again over another building with the same picture shows the picture it kept at once, asking
// the packages for nothing; shown again with another picture, it loads that one.
TEST_F(MapSceneUITest, APooledTipShownAgainKeepsItsPictureAndLoadsOnlyAnother) {
    const std::string root = "Assets/ArtResources/Textures/Atlas/Map/";
    eng::codec::Picture picture;
    picture.width = picture.height = 4;
    // Four bytes for each of the 4 x 4 pixels, 64 in all. The picture is encoded as a real PNG
    // because it goes through the normal loading of sprites.
    picture.pixels.assign(4 * 4 * 4, 0xff);
    const auto png = eng::codec::EncodePng(picture);
    ASSERT_TRUE(png);
    const std::string bytes(png->begin(), png->end());
    auto package = std::make_unique<CountingPackage>(
        "DefaultPackage",
        std::map<std::string, std::string>{{root + "icon_halt_000", bytes}, {root + "icon_low_power_000", bytes}});
    // Ownership moves to the asset system on the next line, so a plain pointer is kept for reading
    // the counts later.
    CountingPackage* pkg = package.get();
    eng::AssetSystem::Get().AddPackage(std::move(package));
    MapSceneUI* ui = OpenOverlay();
    ASSERT_NE(ui, nullptr);
    // Each call makes a new building under its own id, so a tip found on it cannot be one still
    // attached from before. The caller has to keep the returned pointer, as the widget is looked
    // up through it.
    const auto open = [](int64_t id, UITipType type) {
        auto b = BuildingRecord(id, BUILDING_TYPE::BUILDING_INFANTRY_BUNKER);
        b->SetCurTipType(type);
        CEventManager::FireEvent(nullptr, CEvent::OpenBuildingTip(b));
        return b;
    };
    auto first = open(31, UITipType::icon_halt_000);
    auto* tip = first->GetUIData<BuildingTip>();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->_imgIcon);
    ASSERT_TRUE(h.RunUntil([&] { return tip->_imgIcon->sprite() != nullptr; }, 10));
    // Kept to compare by identity: a second load of the same picture would give another sprite
    // object even if the pixels were equal.
    const eng::SpritePtr shown = tip->_imgIcon->sprite();
    tip->CloseUI();
    ASSERT_EQ(ui->PooledCount(), 1u);

    auto second = open(32, UITipType::icon_halt_000);
    ASSERT_EQ(second->GetUIData<BuildingTip>(), tip) << "the pooled tip is reused";
    EXPECT_EQ(tip->_imgIcon->sprite(), shown) << "with its picture, at once";
    // The check above ran before any frame, so it shows there was no gap. These frames give a late
    // request the chance to appear, and the read count must still be 1.
    h.RunFrames(3);
    EXPECT_EQ(tip->_imgIcon->sprite(), shown);
    EXPECT_EQ(pkg->Reads(root + "icon_halt_000"), 1) << "asked for once";

    tip->CloseUI();
    auto third = open(33, UITipType::icon_low_power_000);
    ASSERT_EQ(third->GetUIData<BuildingTip>(), tip);
    // The tip may go on showing its earlier picture until the new one has arrived, so waiting for
    // any sprite would end too soon; the name tells which one is there.
    ASSERT_TRUE(h.RunUntil(
        [&] { return tip->_imgIcon->sprite() && tip->_imgIcon->sprite()->name == "icon_low_power_000"; }, 10));
    EXPECT_EQ(pkg->Reads(root + "icon_low_power_000"), 1);
    CEventManager::FireEvent(nullptr, CEvent::CloseMapSceneUI());
}

}  // namespace
}  // namespace wendle::test
