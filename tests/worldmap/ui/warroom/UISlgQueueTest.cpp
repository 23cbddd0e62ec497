// The march queue panel on the local server: its slide, its height and count line, what each kind of slot shows,
// the countdown that rebuilds the list, and the recall of an occupation and of a garrison.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCNormal.gen.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "support/EventTap.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/info/SlgResourceInfoManager.h"
#include "worldmap/queues/MarchQueueMgr.h"
#include "worldmap/ui/warroom/UISlgQueue.h"
#include "worldmap/ui/warroom/UISlgQueueItem.h"
#include "worldmap/ui/warroom/WarRoomServerFixture.h"

namespace wendle::test {
namespace {

using T = EMarchQueueType;

// Drives the march queue panel on a small hand-built widget tree, with slots put straight into the
// queue manager. SetUp fills the table and texts, logs in, and builds the tree before adding the
// panel component. A test then sets its slots, calls Open to let the slide finish, and finds cells
// by the kind of slot they show. The managers are singletons shared by the panel and the test, so
// paths, resources and cities have to be in place before the panel is opened. Clicks go through
// the driver, and sent messages are read from the network log.
class UISlgQueueTest : public WarRoomServerTest {
protected:
    void SetUp() override {
        // The 3 here gives the three plain slots. With the VIP and the pass slot the login makes
        // five, the number the assertion below relies on.
        AddJsonTable<JCNormal>(R"({"normal":{"slg_mili_action_begin":3}})");
        // A real pattern is needed so the count line reads like "3/5". Keys without a text come
        // back as "T:" and the key, which is what the other expectations compare with.
        texts.texts["ui_slg_queue_9"] = "{0}/{1}";
        WarRoomServerTest::SetUp();
        auto login = eng::json::ParseRecord<MsgRspLogin>(R"({"code":0,"data":{"player":{"player_id":10001}}})");
        ASSERT_TRUE(login);
        MarchQueueMgr::Instance()->InitByLogin(*login);
        ASSERT_EQ(MarchQueueMgr::Instance()->AllMarchQueueDatas().size(), 5u) << "3 slots, the VIP and the pass slot";

        std::vector<eng::WidgetRow> widgets = eng::WidgetTable({"btnShow", "btnClose", "txtCount", "goContent"});
        widgets.push_back({"goContent/goList", eng::WidgetKind::Go, "", {"VerticalLayoutGroup"}});
        eng::WidgetRow cell{"goQueueTemp", eng::WidgetKind::Registered, "UISlgQueueItem"};
        // The cell is a template that gets cloned, so it starts inactive and does not appear as a
        // cell of its own.
        cell.inactive = true;
        // The fill image sits two levels below the cell, so the field is bound by its full path.
        cell.values = {{"_imgSlider", eng::LayoutValue::String("goQueueTemp/goBar/imgFill")}};
        widgets.push_back(cell);
        widgets.push_back({"goQueueTemp/goBar", eng::WidgetKind::Go, ""});
        widgets.push_back({"goQueueTemp/goBar/imgFill", eng::WidgetKind::Img, ""});
        root = Build("QueueHost", widgets);
        ASSERT_NE(root, nullptr);
        // The template's height of 50 is the row height in the height rule, so changing it changes
        // the expected numbers of the height test.
        widget_show::Rect(root->FindChild("goQueueTemp"))->SetSizeDelta({300, 50});
        // The component is added last, when the widgets and the template size it reads are already
        // there.
        queue = root->AddComponent<UISlgQueue>();
        ASSERT_NE(queue, nullptr);
    }

    /// Fills the plain slots with `records`, in this order.
    static void Slots(const std::vector<std::shared_ptr<CjsonSlgMarchQueueData>>& records) {
        MarchQueueMgr::Records list(records.begin(), records.end());
        MarchQueueMgr::Instance()->UpdateMarchQueue(&list);
    }
    // Takes a grid position and stores the server's form of it. Times left at 0 stand for a slot
    // without a countdown of its own, and a march names its path by lineId.
    static std::shared_ptr<CjsonSlgMarchQueueData> Record(T type, eng::Vector2Int at, int64_t start = 0,
                                                          int64_t end = 0, int32_t tid = 0, int64_t lineId = 0) {
        auto r = std::make_shared<CjsonSlgMarchQueueData>();
        r->type = static_cast<int32_t>(type);
        r->targetPos = SlgMapTileMgr::Instance()->GridPos2ServerPos(at);
        r->startTime = start;
        r->entTime = end;
        r->tid = tid;
        r->marchingLineId = lineId;
        return r;
    }
    /// A map unit of `type` (1 player city, 2 resource point, 3 system city) with `uuid` at `at`.
    static std::shared_ptr<ZoneUnitData> Unit(int32_t type, int64_t uuid, eng::Vector2Int at) {
        auto u = std::make_shared<ZoneUnitData>();
        u->type = type;
        u->uuid = uuid;
        u->pos = SlgMapTileMgr::Instance()->GridPos2ServerPos(at);
        return u;
    }
    /// The shown cell holding a slot of `type`, or null.
    UISlgQueueItem* CellOf(T type) const {
        // Inactive cells are skipped because the list can hold some that are not shown, and these
        // may still carry the data of an earlier build.
        for (const auto& item : queue->Items()) {
            if (item && item->GameObject().ActiveSelf() && item->ShowData() && item->ShowData()->Type() == type) {
                return item.get();
            }
        }
        return nullptr;
    }
    std::vector<UISlgQueueItem*> ShownCells() const {
        std::vector<UISlgQueueItem*> cells;
        for (const auto& item : queue->Items()) {
            if (item && item->GameObject().ActiveSelf()) {
                cells.push_back(item.get());
            }
        }
        return cells;
    }
    /// The driver's path of `o`: its names from the canvas down.
    static std::string PathOf(const eng::SceneObject* o) {
        std::string path;
        // Walks up through the parents and puts each name in front, so a cell "a" under "b" gives
        // "b/a".
        for (; o; o = o->parent()) {
            path = o->name() + (path.empty() ? "" : "/" + path);
        }
        return path;
    }
    // The bar is the parent of the fill image, so its active flag tells whether the whole bar is
    // shown, whatever the fill is.
    static bool BarShown(const UISlgQueueItem* c) { return c->_imgSlider->parent()->GameObject().ActiveSelf(); }
    // The fill is drawn by scaling the image sideways: 0 is empty and 1 is full.
    static float Fill(const UISlgQueueItem* c) { return c->_imgSlider->localScale().x; }
    /// Frames of `kDt` until `seconds` have passed.
    void Run(double seconds) { h.RunFor(seconds, kDt); }
    static std::string TextOf(const eng::Text* t) { return t ? t->text() : "<none>"; }
    /// Opens the panel and lets the slide end.
    void Open() {
        queue->Show();
        Run(UISlgQueue::kSlideSeconds + 0.1);
        // Clones share the template's name: each cell gets a name of its own for the driver's presses.
        for (size_t i = 0; i < queue->Items().size(); ++i) {
            // Renaming happens after the slide, on the cells that exist then. A cell created later
            // keeps the template's name until Open is called again.
            queue->Items()[i]->GameObject().SetName("cell" + std::to_string(i));
        }
    }

    eng::SceneObject* root = nullptr;
    UISlgQueue* queue = nullptr;
};

TEST_F(UISlgQueueTest, TheFirstShowSlidesOpenAndClicksDuringTheSlideChangeNothing) {
    eng::RectTransform* panel = queue->TargetRect();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->LocalPosition(), queue->_hidePos) << "closed at creation";
    queue->Show();
    // The flag turns at once, before the panel has moved. The position and the buttons follow with
    // the slide.
    EXPECT_TRUE(queue->IsShow());
    EXPECT_FALSE(queue->ShowButton()->GameObject().ActiveSelf()) << "both buttons hidden while sliding";
    EXPECT_FALSE(queue->HideButton()->GameObject().ActiveSelf());
    Run(0.1);
    EXPECT_NE(panel->LocalPosition(), queue->_showPos);
    // Besides the active flags, the driver itself must find no point to press, which is what a
    // player would meet.
    EXPECT_FALSE(eng::UiPresser::ReachPoint(queue->HideButton()->GameObject(), "")) << "nothing to press mid-slide";
    EXPECT_FALSE(eng::UiPresser::ReachPoint(queue->ShowButton()->GameObject(), ""));
    EXPECT_TRUE(queue->IsShow());
    // Together with the 0.1 s above this makes 0.25 s, by when the slide has to be over and the
    // panel at its open position.
    Run(0.15);
    EXPECT_EQ(panel->LocalPosition(), eng::Vector3(143, -340, 0));
    EXPECT_TRUE(queue->HideButton()->GameObject().ActiveSelf());
    EXPECT_FALSE(queue->ShowButton()->GameObject().ActiveSelf());

    ASSERT_TRUE(ui.Click(PathOf(&queue->HideButton()->GameObject())));
    // Closing works the same way round: the flag drops at the click, while the position is checked
    // after the slide.
    EXPECT_FALSE(queue->IsShow());
    Run(UISlgQueue::kSlideSeconds + 0.1);
    EXPECT_EQ(panel->LocalPosition(), queue->_hidePos);
    EXPECT_TRUE(queue->ShowButton()->GameObject().ActiveSelf());
    EXPECT_FALSE(queue->HideButton()->GameObject().ActiveSelf());
}

TEST_F(UISlgQueueTest, TheHeightFollowsTheSlotCountWithinItsBounds) {
    Open();
    EXPECT_FLOAT_EQ(queue->_tempSize.y, 50);
    EXPECT_FLOAT_EQ(queue->TargetRect()->sizeDelta().y, 5 * 50 + 60) << "the five slots of the login";
    // Between the bounds the height is 50 per slot plus 60, so 1 gives 110, 4 gives 260 and 6
    // gives 360. No slots would give 60 and is raised to 100; nine would give 510 and is held at
    // 360.
    const struct {
        size_t slots;
        float height;
    } cases[] = {{0, 100}, {1, 110}, {4, 260}, {6, 360}, {9, 360}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slots);
        // The same blank slot is repeated, since the expected height depends on how many there are
        // and not on what they hold.
        queue->_allPatData.assign(c.slots, std::make_shared<MarchQueueData>());
        queue->FixHeight();
        EXPECT_FLOAT_EQ(queue->TargetRect()->sizeDelta().y, c.height);
    }
}

TEST_F(UISlgQueueTest, EachKindShowsItsTextAndBarAndTheCountLineCountsOnlySlotsInUse) {
    // Taken once, so that the line's times are set against a single moment: 90 s gone and 30 s to
    // go.
    const int64_t now = kNow;
    auto line = std::make_shared<MarchingLineData>();
    line->id = 901;
    line->start = SlgMapTileMgr::Instance()->GridPos2ServerPos({10, 10});
    line->end = SlgMapTileMgr::Instance()->GridPos2ServerPos({20, 30});
    line->startTime = now - 90;
    line->arrivalTime = now + 30;
    SlgPathInfoManager::Instance()->UpdateSelfPathInfo({line});
    Slots(
        {Record(T::Assemble, {40, 41}), Record(T::Garrisons, {42, 43}), Record(T::MarchingLine, {0, 0}, 0, 0, 0, 901)});
    Open();
    ASSERT_EQ(ShownCells().size(), 5u) << "locked slots are listed too";
    // Three of the five listed slots are in use. The total is asked from the main manager, not
    // written out, so the test follows its rule.
    EXPECT_EQ(TextOf(queue->CountText()), "3/" + std::to_string(SLGMainMgr::Instance()->GetMarchQueueNum()));

    UISlgQueueItem* rally = CellOf(T::Assemble);
    ASSERT_NE(rally, nullptr);
    EXPECT_TRUE(rally->_txtTime->GameObject().ActiveSelf());
    EXPECT_EQ(TextOf(rally->_txtTime.get()), "T:ui_slg_queue_10");
    EXPECT_TRUE(BarShown(rally));
    // A rally slot has no time span to measure here, so its bar is simply full and no timer runs.
    EXPECT_FLOAT_EQ(Fill(rally), 1);
    EXPECT_FALSE(rally->_btnReturn->GameObject().ActiveSelf());
    EXPECT_TRUE(rally->_btnSpeed->GameObject().ActiveSelf());
    EXPECT_FALSE(rally->TimerRunning());

    UISlgQueueItem* garrison = CellOf(T::Garrisons);
    ASSERT_NE(garrison, nullptr);
    EXPECT_FALSE(garrison->_txtTime->GameObject().ActiveSelf()) << "no time";
    EXPECT_FLOAT_EQ(Fill(garrison), 1);
    EXPECT_TRUE(garrison->_btnReturn->GameObject().ActiveSelf());
    EXPECT_FALSE(garrison->_btnSpeed->GameObject().ActiveSelf());
    // The record was given the server's form of the position, so seeing (42,43) also proves the
    // conversion back to the grid.
    EXPECT_EQ(TextOf(garrison->_txtTitle.get()), "T:ui_slg_queue_8(42,43)");
    EXPECT_EQ(TextOf(garrison->_txtDesc.get()), "");

    UISlgQueueItem* march = CellOf(T::MarchingLine);
    ASSERT_NE(march, nullptr);
    // The bar shows the part already covered: 90 of 120 s is 0.75.
    EXPECT_FLOAT_EQ(Fill(march), 0.75F) << "30 of 120 s left";
    EXPECT_TRUE(march->TimerRunning());
    EXPECT_EQ(TextOf(march->_txtTime.get()), Utility::ToDHM(30));

    const std::vector<UISlgQueueItem*> cells = ShownCells();
    // The first three cells are the slots filled above, so cells 3 and 4 are the locked ones.
    // Their title keys end in the slot's number counted from one: slg_map_text_14 and
    // slg_map_text_15.
    for (size_t i = 3; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        const UISlgQueueItem* locked = cells[i];
        ASSERT_FALSE(locked->ShowData()->IsUnlock());
        EXPECT_EQ(TextOf(locked->_txtTitle.get()), "T:slg_map_text_1" + std::to_string(i + 1));
        EXPECT_EQ(TextOf(locked->_txtDesc.get()), locked->ShowData()->LockTip);
        EXPECT_FALSE(BarShown(locked));
        EXPECT_FALSE(locked->_btnReturn->GameObject().ActiveSelf());
        EXPECT_FALSE(locked->_btnSpeed->GameObject().ActiveSelf());
    }
}

TEST_F(UISlgQueueTest, AtZeroTheSlotFiresTheQueueUpdateAndTheRebuildShowsItIdle) {
    Slots({Record(T::Occ, {50, 51}, kNow - 10, kNow + 2)});
    Open();
    UISlgQueueItem* occ = CellOf(T::Occ);
    ASSERT_NE(occ, nullptr);
    ASSERT_TRUE(occ->TimerRunning());
    // The tap has to exist before the clock is moved, or the update could fire unheard.
    EventTap<CEvent::UpdateMarchQueue> fired;
    // The occupation ends at kNow + 2, so this puts the clock one second past its end instead of
    // waiting for it.
    Utility::SetServerTime(kNow + 3);
    ASSERT_TRUE(Until([&] { return fired.Count<CEvent::UpdateMarchQueue>() > 0; }));
    EXPECT_FALSE(occ->TimerRunning());
    // The lookup starts from the panel's current cells, so it proves that the list was rebuilt and
    // not merely that the old timer stopped.
    EXPECT_EQ(CellOf(T::Occ), nullptr);
    UISlgQueueItem* first = ShownCells().at(0);
    EXPECT_FALSE(first->ShowData()->IsUse()) << "the finished slot is idle";
    EXPECT_EQ(TextOf(first->_txtDesc.get()), "T:slg_map_text_2");
    EXPECT_FALSE(BarShown(first));
    // rfind with position 0 looks at the start of the text alone, so it returns 0 just when the
    // line begins with "0/".
    EXPECT_EQ(TextOf(queue->CountText()).rfind("0/", 0), 0u);
}

TEST_F(UISlgQueueTest, RecallConfirmsOnceAndSendsTheTileOrTheSystemCity) {
    // A slot knows its tile but not the id to send. The ids 66 and 88 are found through the units
    // placed on the same tiles as the two slots.
    SlgResourceInfoManager::Instance()->UpdateResourceInfo({Unit(2, 66, {50, 51})});
    SlgCityInfoManager::Instance()->UpdateCityInfo({Unit(3, 88, {60, 61})});
    Slots({Record(T::Occ, {50, 51}, kNow - 10, kNow + 500), Record(T::Garrisons, {60, 61}, 0, 0, 4)});
    Open();
    UISlgQueueItem* occ = CellOf(T::Occ);
    ASSERT_NE(occ, nullptr);
    ASSERT_TRUE(ui.Click(PathOf(&occ->_btnReturn->GameObject())));
    ASSERT_TRUE(Until([] { return !ConfirmText().empty(); }));
    EXPECT_EQ(ConfirmText(), "T:slg_map_text_19");
    EXPECT_TRUE(occ->IsShowReturn());
    // The text is replaced by a marker. A second confirmation would write its own text over it, so
    // a marker still in place shows that the press did nothing.
    UIPopupSlgDialog::Instance()->txtDesc->SetText("first");
    ASSERT_TRUE(ui.Click(occ->_btnReturn->GameObject(), ""));  // a second press while it is open
    EXPECT_EQ(ConfirmText(), "first") << "no second confirmation";
    // btn0 is the cancel button. It must clear the flag that blocked the second press and send no
    // recall.
    ASSERT_TRUE(Confirm("btn0"));
    Until([] { return ConfirmText().empty(); });
    EXPECT_FALSE(occ->IsShowReturn());
    EXPECT_EQ(net.Sent("game.slgReCallTeam"), 0u);

    // The press after a cancel has to work again, which it could not if the flag had stayed set.
    ASSERT_TRUE(ui.Click(PathOf(&occ->_btnReturn->GameObject())));
    ASSERT_TRUE(Until([] { return ConfirmText() == "T:slg_map_text_19"; }));
    ASSERT_TRUE(Confirm("btn1"));
    ASSERT_TRUE(Answered("game.slgReCallTeam"));
    // The occupation's recall names the resource point by its uuid 66, with tid 0 as in its
    // record.
    EXPECT_EQ(net.Body("game.slgReCallTeam"), R"({"player_id":10001,"targetId":66,"tid":0})");
    // The first dialog must be gone before the garrison's button is pressed, so that the next
    // Confirm answers the new question.
    Until([] { return ConfirmText().empty(); });

    UISlgQueueItem* garrison = CellOf(T::Garrisons);
    ASSERT_NE(garrison, nullptr);
    ASSERT_TRUE(ui.Click(PathOf(&garrison->_btnReturn->GameObject())));
    ASSERT_TRUE(Confirm("btn1"));
    ASSERT_TRUE(Answered("game.slgReCallTeam"));
    ASSERT_EQ(net.Sent("game.slgReCallTeam"), 2u);
    // Index 1 is the second recall sent. Its tid 4 comes from the garrison's record, its target
    // from the city on that tile.
    EXPECT_EQ(net.Body("game.slgReCallTeam", 1), R"({"player_id":10001,"targetId":88,"tid":4})")
        << "no player city there: the system city's id";
}

}  // namespace
}  // namespace wendle::test
