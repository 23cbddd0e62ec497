// The backpack road: the tabs and their counts, an item used from the information panel and a
// resource card used from its pop-up, pressed through the presser on real-time frames.
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/dialogs/backpack/UIBackpack.h"
#include "base/dialogs/backpack/UIBackpackBoxItem.h"
#include "base/dialogs/backpack/UIBackpackItemInfoCom.h"
#include "base/dialogs/backpack/UIUseResCard.h"
#include "BaseEditRoad.h"
#include "engine/core/Engine.h"
#include "engine/core/PeerText.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiPresser.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "RealTimeFrames.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/UIPopupReward.h"

namespace wendle::app {
namespace {

void Print(const std::string& line) {
    std::printf("road backpack: %s\n", line.c_str());
    std::fflush(stdout);
}

/// Runs frames until `done` holds or the step's time is up; whether it held.
bool Await(eng::Engine& engine, const std::function<bool()>& done) {
    RunRealTimeFrames(engine, BackpackRoad::kStepSeconds, done);
    return done();
}

/// Every message the stream was given that was not printed yet, in order.
void PrintMessages(std::set<UIPopupMessage::Item>& seen) {
    const auto read = [&](const UIPopupMessage::Item& item) {
        if (item && seen.insert(item).second) {
            Print("message \"" + eng::PeerText(item->Msg) + "\"");
        }
    };
    for (const UIPopupMessage::Item& item : UIPopupMessage::AllMessages()) {
        read(item);
    }
}

/// Presses `path` once no request holds the screen, printing a refusal; whether it pressed.
bool Press(eng::Engine& engine, eng::UiPresser& presser, const std::string& path) {
    return PressWhenFree(engine, presser, path, BackpackRoad::kStepSeconds, Print);
}

/// Waits for the request and reply of `command`, printing both.
bool Exchange(eng::Engine& engine, RoadFrames& frames, const std::string& command) {
    if (!Await(engine, [&] { return !frames.replies[command].empty(); })) {
        Print(frames.requests[command].empty() ? "no " + command + " request was sent" : "no answer to " + command);
        return false;
    }
    Print("-> " + command + " " + frames.requests[command].front());
    Print("<- " + command + " " + frames.replies[command].front());
    return true;
}

}  // namespace

int BackpackRoad::Run(eng::Engine& engine) {
    CUIManager* ui = CUIManager::Current();
    if (!ui) {
        Print("no dialog manager");
        return 1;
    }
    RoadFrames frames;
    std::set<UIPopupMessage::Item> seen;
    eng::UiPresser presser = RoadPresser(engine);
    ui->OpenUI("UIBackpack");
    const auto backpack = [ui] { return ui->Get<UIBackpack>(); };
    if (!Await(engine, [&] { return backpack() && backpack()->IsShow(); })) {
        Print("the backpack did not open");
        return 1;
    }
    const std::vector<int32_t> tabs = PropMgr::Instance()->GetTabTypeList();
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (!Press(engine, presser, "goTab/btnTab" + std::to_string(i))) {
            return 1;
        }
        Print("tab " + std::to_string(tabs[i]) + ": " + std::to_string(backpack()->ShowBackpackData().size()) +
              " entries");
    }

    // The first tab's first box: a stack of an item used at once.
    if (!Press(engine, presser, "goTab/btnTab0")) {
        return 1;
    }
    const auto chosen = PropMgr::Instance()->GetPropData(backpack()->SelectID());
    if (!chosen || chosen->PropType() != 88) {
        Print("the first box holds no item to use");
        return 1;
    }
    Print("use " + std::to_string(chosen->PropID()) + " of stack " + std::to_string(chosen->ID()));
    if (!Press(engine, presser, "UIBackpack/goInfoCom/_btnAction") || !Exchange(engine, frames, "game.useProp")) {
        return 1;
    }
    // The item manager shows the reply's rewards; the player closes them once they stand.
    const auto reward = [] { return UIPopupReward::Instance(); };
    if (!Await(engine, [&] { return reward() && reward()->IsShow() && reward()->IsEnd(); })) {
        Print("no reward pop-up");
        return 1;
    }
    Print("rewards shown: " + std::to_string(reward()->Items().size()));
    if (!Press(engine, presser, "UIPopupReward/imgMask")) {
        return 1;
    }
    if (!Await(engine, [&] { return !reward() || !reward()->IsShow(); })) {
        Print("the reward pop-up stayed");
        return 1;
    }

    // The oil card of the second tab, below half full: its pop-up sends at once.
    if (!Press(engine, presser, "goTab/btnTab1")) {
        return 1;
    }
    const std::vector<int64_t> ids = PropMgr::Instance()->GetPropsWithTabType(tabs.size() > 1 ? tabs[1] : 0);
    size_t box = ids.size();
    for (size_t i = 0; i < ids.size() && i < 5; ++i) {
        const auto stack = PropMgr::Instance()->GetPropData(ids[i]);
        if (stack && stack->PropID() == 12002) {
            box = i;
        }
    }
    if (box == ids.size()) {
        Print("no oil card in the first row");
        return 1;
    }
    // The box's own button chooses it.
    eng::SceneObject* row = presser.Find("row0/_contentItem" + std::to_string(box));
    UIBackpackBoxItem* cell = row ? row->GetComponent<UIBackpackBoxItem>() : nullptr;
    if (!cell) {
        Print("no box " + std::to_string(box) + " in the first row");
        return 1;
    }
    if (!cell->_btnClick || !Press(engine, presser, RoadSteps::PressPath(cell->_btnClick->GameObject()))) {
        return 1;
    }
    Print("chose stack " + std::to_string(backpack()->SelectID()));
    if (!Press(engine, presser, "UIBackpack/goInfoCom/_btnAction")) {
        return 1;
    }
    const auto card = [ui] { return ui->Get<UIUseResCard>(); };
    if (!Await(engine, [&] { return card() && card()->IsShow(); })) {
        Print("the resource card did not open");
        return 1;
    }
    if (!Press(engine, presser, "UIUseResCard/btnUse") || !Exchange(engine, frames, "game.resourceCover")) {
        return 1;
    }
    if (!Await(engine, [&] { return !card() || !card()->IsShow(); })) {
        Print("the resource card stayed open");
        return 1;
    }
    PrintMessages(seen);
    return 0;
}

}  // namespace wendle::app
