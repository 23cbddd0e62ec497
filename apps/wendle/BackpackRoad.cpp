// The backpack road: the tabs and their counts, an item used from the information panel, a choice box used from
// its pop-up with each of its rewards chosen, and a resource card used from its pop-up, pressed through the presser
// on real-time frames.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/dialogs/backpack/UIBackpack.h"
#include "base/dialogs/backpack/UIBackpackItemInfoCom.h"
#include "base/dialogs/backpack/UIPopUpChoiceProp.h"
#include "base/dialogs/backpack/UIUseResCard.h"
#include "BaseDialogSteps.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiPresser.h"
#include "hall/UIHallMain.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/UIPopupReward.h"

namespace wendle::app {
namespace {

UIBackpack* Backpack() { return CUIManager::Current()->Get<UIBackpack>(); }
UIPopupReward* Reward() { return UIPopupReward::Instance(); }
UIUseResCard* Card() { return CUIManager::Current()->Get<UIUseResCard>(); }
UIPopUpChoiceProp* Choice() { return CUIManager::Current()->Get<UIPopUpChoiceProp>(); }

/// Every message the stream was given, in order.
void PrintMessages(RoadSteps& s) {
    std::set<UIPopupMessage::Item> seen;
    for (const UIPopupMessage::Item& item : UIPopupMessage::AllMessages()) {
        if (item && seen.insert(item).second) {
            s.Say("message \"" + item->Msg + "\"");
        }
    }
}

/// Waits for the `nth` request and reply of `command` (from 1), printing both.
RoadStep Exchange(std::string command, size_t nth = 1) {
    return [command = std::move(command), nth](RoadSteps& s) {
        RoadFrames& frames = s.frames;
        if (!s.Wait([&] { return frames.replies[command].size() >= nth; })) {
            s.Say(frames.requests[command].size() < nth ? "no " + command + " request was sent"
                                                        : "no answer to " + command);
            return false;
        }
        s.Say("-> " + command + " " + frames.requests[command][nth - 1]);
        s.Say("<- " + command + " " + frames.replies[command][nth - 1]);
        return true;
    };
}

/// Presses every reward cell of the choice box's pop-up once, printing the choice count after each.
bool ChooseEveryReward(RoadSteps& s) {
    const UIPopUpChoiceProp* choice = Choice();
    const size_t cells = choice ? choice->ListItem().size() : 0;
    if (cells == 0) {
        s.Say("the choice box shows no reward");
        return false;
    }
    for (size_t i = 0; i < cells; ++i) {
        if (!s.Press("UIPopUpChoiceProp/svRewards/goPropContent/#" + std::to_string(i) + "/_btnSelect")) {
            return false;
        }
        s.Say(RoadSteps::TextOf(Choice() ? Choice()->txtChoiceNum : nullptr));
    }
    return true;
}

/// Each tab pressed in turn with its count of entries.
bool PressTabs(RoadSteps& s, const std::vector<int32_t>& tabs) {
    std::vector<RoadStep> sequence;
    for (size_t i = 0; i < tabs.size(); ++i) {
        sequence.push_back(road::Press("goTab/btnTab" + std::to_string(i)));
        sequence.push_back(road::Line([tab = tabs[i]] {
            return "tab " + std::to_string(tab) + ": " + std::to_string(Backpack()->ShowBackpackData().size()) +
                   " entries";
        }));
    }
    return s.Go(sequence);
}

/// The scenario's stack of a choice box (an item whose pop-up asks which rewards to take).
constexpr int64_t kChoiceBox = 108;

/// The stack of the oil card, 0 without one.
int64_t OilStack() {
    const auto stack = PropMgr::Instance()->GetPropDataWithDefault(12002);
    return stack && stack->Count() > 0 ? stack->ID() : 0;
}

}  // namespace

int BackpackRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "backpack");
    std::vector<int32_t> tabs;
    std::shared_ptr<PropData> chosen;
    return steps.Run({
        Check([] { return CUIManager::Current() != nullptr; }, "no dialog manager"),
        Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen"),
        Press("btnBag"),
        Opened("UIBackpack"),
        Wait([] { return Backpack() && Backpack()->IsShow(); }, "backpack"),
        Do([&] { tabs = PropMgr::Instance()->GetTabTypeList(); }),
        [&](RoadSteps& s) { return PressTabs(s, tabs); },
        // The first tab's first box: a stack of an item used at once.
        Press("goTab/btnTab0"),
        Do([&] { chosen = PropMgr::Instance()->GetPropData(Backpack()->SelectID()); }),
        Check([&] { return chosen && chosen->PropType() == 88; }, "the first box holds no item to use"),
        Line([&] { return "use " + std::to_string(chosen->PropID()) + " of stack " + std::to_string(chosen->ID()); }),
        Press("UIBackpack/goInfoCom/_btnAction"),
        Exchange("game.useProp"),
        // The item manager shows the reply's rewards; the player closes them once they stand.
        Wait([] { return Reward() && Reward()->IsShow() && Reward()->IsEnd(); }, "reward pop-up"),
        Line([] { return "rewards shown: " + std::to_string(Reward()->Items().size()); }),
        Press("UIPopupReward/imgMask"),
        Wait([] { return !Reward() || !Reward()->IsShow(); }, "reward pop-up gone"),
        // A choice box: each of its rewards chosen in its pop-up, then the box used with the choices.
        [](RoadSteps& s) { return ChooseBackpackStack(s, kChoiceBox); },
        Line([] { return "chose stack " + std::to_string(Backpack()->SelectID()); }),
        Press("UIBackpack/goInfoCom/_btnAction"),
        Opened("UIPopUpChoiceProp"),
        ChooseEveryReward,
        Press("UIPopUpChoiceProp/btnOK"),
        Exchange("game.useProp", 2),
        Wait([] { return !Choice(); }, "choice pop-up closed"),
        Wait([] { return Reward() && Reward()->IsShow() && Reward()->IsEnd(); }, "reward pop-up"),
        Press("UIPopupReward/imgMask"),
        Wait([] { return !Reward() || !Reward()->IsShow(); }, "reward pop-up gone"),
        // The oil card, below half full: its pop-up sends at once.
        Check([] { return OilStack() != 0; }, "no oil card in the backpack"),
        [](RoadSteps& s) { return ChooseBackpackStack(s, OilStack()); },
        Line([] { return "chose stack " + std::to_string(Backpack()->SelectID()); }),
        Press("UIBackpack/goInfoCom/_btnAction"),
        Wait([] { return Card() && Card()->IsShow(); }, "resource card"),
        Press("UIUseResCard/btnUse"),
        Exchange("game.resourceCover"),
        Wait([] { return !Card() || !Card()->IsShow(); }, "resource card closed"),
        Lines(PrintMessages),
    });
}

}  // namespace wendle::app
