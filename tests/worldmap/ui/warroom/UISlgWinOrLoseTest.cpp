// The victory or defeat mark: which node shows for how long, a restart, a result it does not know, and an own march
// that fought getting the map template's own mark filled through the filler the world map's screens install.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "util/time/UtilityTime.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/ui/warroom/UISlgWinOrLose.h"
#include "worldmap/ui/WorldMapDialogs.h"
#include "worldmap/view/SlgPathVisualManager.h"
#include "worldmap/view/SlgVisualTestMap.h"

namespace wendle::test {
namespace {

using eng::SceneObject;

/// Gives `o` a mark with a victory and a defeat node, each with its effect.
UISlgWinOrLose* AddMark(SceneObject& o) {
    auto* mark = o.AddComponent<UISlgWinOrLose>();
    SceneObject* win = SceneObject::Create("winNode", &o);
    SceneObject* lose = SceneObject::Create("loseNode", &o);
    // Both nodes start hidden, so a node seen active later was turned on by `SetInfo` and not left
    // on from the set-up.
    win->SetActive(false);
    lose->SetActive(false);
    mark->_winNode = win;
    mark->_loseNode = lose;
    mark->_ui_fx_tc_victories = SceneObject::Create("fxWin", win)->AddComponent<eng::ParticleSystem>();
    mark->ui_fx_tc_defeats = SceneObject::Create("fxLose", lose)->AddComponent<eng::ParticleSystem>();
    return mark;
}

class UISlgWinOrLoseTest : public SlgVisualTestMap {
protected:
    void SetUp() override {
        RegisterWorldMapDialogs();  // first, so that the map's template is built with the screens' mark
        SlgVisualTestMap::SetUp();
    }
    void TearDown() override {
        // The filler is static and would outlive this test, so it is taken out again before the
        // map goes down.
        SlgPathVisualManager::SetWinOrLoseFiller(nullptr);
        SlgVisualTestMap::TearDown();
    }
    // Reads the node's own flag, whatever its parents' state; a null reference counts as hidden.
    static bool On(const eng::Ref<SceneObject>& o) { return o && o->ActiveSelf(); }
};

TEST_F(UISlgWinOrLoseTest, EachResultShowsItsNodeForTwoSecondsAndANewCallRestarts) {
    UISlgWinOrLose* mark = AddMark(*SceneObject::Create("mark"));
    struct Case {
        int32_t type;
        bool win, lose;
    };
    // One mark serves all four cases in turn, so anything left over from the previous result would
    // fail the next. Type 2 is the defeat, 1 the victory; 3 and 0 show neither node.
    for (const Case& c : std::vector<Case>{{2, false, true}, {1, true, false}, {3, false, false}, {0, false, false}}) {
        SCOPED_TRACE(c.type);
        mark->SetInfo(c.type);
        EXPECT_EQ(On(mark->_winNode), c.win);
        EXPECT_EQ(On(mark->_loseNode), c.lose);
        EXPECT_EQ(mark->_ui_fx_tc_victories->IsPlaying(), c.win);
        EXPECT_EQ(mark->ui_fx_tc_defeats->IsPlaying(), c.lose);
        // The two runs bracket the limit: 1.9 s is just short of it, and 0.2 s more makes 2.1 s.
        h.RunFor(1.9);
        EXPECT_EQ(On(mark->_winNode), c.win) << "still shown before 2 s";
        EXPECT_EQ(On(mark->_loseNode), c.lose);
        h.RunFor(0.2);
        EXPECT_FALSE(On(mark->_winNode)) << "hidden after 2 s";
        EXPECT_FALSE(On(mark->_loseNode));
        // Both effects are stopped by hand because the next case checks that the effect not
        // belonging to its result is silent.
        mark->_ui_fx_tc_victories->Stop();
        mark->ui_fx_tc_defeats->Stop();
    }

    mark->SetInfo(2);
    h.RunFor(1.5);
    // The restart comes 1.5 s into the first showing. The check 1.0 s later is at 2.5 s of the
    // first call, when its timer would have hidden the node, but only 1.0 s into the second.
    mark->SetInfo(2);
    h.RunFor(1.0);
    EXPECT_TRUE(On(mark->_loseNode)) << "the second call counts its own 2 s";
    h.RunFor(1.1);
    EXPECT_FALSE(On(mark->_loseNode));

    mark->SetInfo(1);
    mark->SetInfo(3);
    EXPECT_FALSE(On(mark->_winNode)) << "a result it does not know hides the running one";
    h.RunFor(2.1);
    EXPECT_FALSE(On(mark->_loseNode));
}

TEST_F(UISlgWinOrLoseTest, AnOwnMarchThatFoughtShowsItsMarkThroughTheInstalledFiller) {
    ASSERT_TRUE(SlgPathVisualManager::GetWinOrLoseFiller()) << "installed with the world map's screens";
    ASSERT_NE(tiles->UISlgWinOrLose, nullptr);
    const auto* own = tiles->UISlgWinOrLose->GetComponent<UISlgWinOrLose>();
    ASSERT_NE(own, nullptr) << "the map's template carries the mark";
    ASSERT_NE(own->_loseNode, nullptr);
    ASSERT_NE(own->ui_fx_tc_defeats, nullptr);
    // Started 5 s ago and arriving 60 s after the start, the march still has 55 s to go, so it is
    // under way when the visuals are built.
    const int64_t start = Utility::GetServerTime() - 5;
    const auto line = eng::json::ParseRecord<MarchingLineData>(
        R"({"id":40,"type":2,"source":8,"target":)" + std::to_string(kPlayerId) +
        R"(,"start":100600,"end":100500,"isGoHome":true,"battleState":2,"startTime":)" + std::to_string(start) +
        R"(,"arrivalTime":)" + std::to_string(start + 60) + "}");
    ASSERT_TRUE(line) << line.error();
    SlgPathInfoManager::Instance()->UpdatePathInfo({*line}, /*isClear=*/true);
    ASSERT_EQ(SlgPathVisualManager::Instance()->ShownWinOrLose(), 1u);
    const UISlgWinOrLose* shown = nullptr;
    for (size_t i = 0; i < labelRoot->ChildCount(); ++i) {
        SceneObject* o = labelRoot->GetChild(i);
        // Inactive children are passed over. The count of one asserted above means that a single
        // shown mark is expected here.
        if (o && o->ActiveSelf() && o->GetComponent<UISlgWinOrLose>()) {
            shown = o->GetComponent<UISlgWinOrLose>();
        }
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(On(shown->_loseNode)) << "the defeat";
    EXPECT_FALSE(On(shown->_winNode));
    EXPECT_TRUE(shown->ui_fx_tc_defeats->IsPlaying());
    // The copy must refer to its own nodes. If it still held the template's, showing the defeat
    // would switch on the template's node and every later copy would start with it visible.
    EXPECT_NE(shown->_loseNode.get(), own->_loseNode.get()) << "the copy's own node";
    EXPECT_FALSE(On(own->_loseNode)) << "the template stays as it was";
}

}  // namespace
}  // namespace wendle::test
