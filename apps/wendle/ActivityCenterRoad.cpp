// The activity-center road: the hall's activity button, the center's class and feature tabs, the login pass's claim
// of a day with the push that follows, and the gift code typed and exchanged, pressed on real-time frames.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/ActivityMgr.h"
#include "activities/ui/cdk/UIActActivationCode.h"
#include "activities/ui/center/UIActItemTab.h"
#include "activities/ui/center/UIActNewCenter.h"
#include "activities/ui/pass/LoginPassCore.h"
#include "activities/ui/pass/UIActLoginBP.h"
#include "activities/ui/pass/UIBPListItem.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/core/Engine.h"
#include "engine/core/PeerText.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hall/UIHallMain.h"
#include "HallRoad.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIAttach.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIBPAwardItem.h"

namespace wendle::app {
namespace {

constexpr const char* kConfig = "game.getActivityConfig";
constexpr const char* kClaim = "game.receivePassRewards";
constexpr const char* kExchange = "game.cdkExchange";
constexpr int32_t kActivityCenterFunc = 10024;  ///< the hall function that opens the center

void Print(const std::string& line) { RoadSteps::PrintLine("activity-center", line); }

UIActNewCenter* Center() { return RoadSteps::Dialog<UIActNewCenter>(); }

/// "configs: 1011 #1, 1006 #2": each stored config's activity type and id, in the manager's order.
std::string ConfigsLine() {
    std::string out;
    for (const auto& [id, config] : ActivityMgr::Instance()->ServerActivity()) {
        JCActivityData copy = config;
        out += (out.empty() ? "" : ", ") + std::to_string(copy.ActivityID()) + " #" + std::to_string(id);
    }
    return "configs: " + out;
}

/// "classes: 0 shown, 1 shown, 2 shown; selected 0", the class tabs of the center.
std::string ClassesLine(UIActNewCenter& center) {
    UILink* link = center.GetComponent<UILink>();
    std::string out;
    for (int k = 0; k < 3; ++k) {
        const eng::SceneObject* tab = link ? link->Get("goClassTabs/btnClass" + std::to_string(k)) : nullptr;
        out += (k ? ", " : "") + std::to_string(k) + (Shown(tab) ? " shown" : " hidden");
    }
    return "classes: " + out + "; selected " + std::to_string(center.ClassTabIdx());
}

/// "tabs of 10082: 10040 Login pass, 10094 Protection; selected 0", the shown feature tabs with their labels and,
/// for a tab that counts down, its time.
std::string TabsLine(UIActNewCenter& center) {
    UILink* link = center.GetComponent<UILink>();
    const eng::SceneObject* bar = link ? link->Get("goContent") : nullptr;
    std::string out;
    for (size_t i = 0; bar && i < bar->ChildCount(); ++i) {
        const eng::SceneObject* child = bar->GetChild(i);
        const auto* tab = child ? child->GetComponent<UIActItemTab>() : nullptr;
        if (!tab || !Shown(child)) {
            continue;
        }
        const eng::Text* label = tab->txtName.get();
        const eng::Text* time = tab->txtTime.get();
        out += (out.empty() ? "" : ", ") + std::to_string(tab->FunId()) + " " + RoadSteps::TextOf(label, "-");
        if (time && Shown(&time->GameObject())) {
            out += " (" + RoadSteps::TextOf(time, "-") + ")";
        }
    }
    const int32_t classFunc = center.ClassTabIdx() == 2   ? UIActNewCenter::kClassOther
                              : center.ClassTabIdx() == 1 ? UIActNewCenter::kClassAct
                                                          : UIActNewCenter::kClassFL;
    return "tabs of " + std::to_string(classFunc) + ": " + out + "; selected " + std::to_string(center.LastActIdx());
}

/// The page of function `funcId` once it is attached and shown.
template <class Page>
Page* PageOf(int32_t funcId) {
    UIActNewCenter* center = Center();
    if (!center) {
        return nullptr;
    }
    const auto it = center->FunAttachs().find(funcId);
    auto* page = it == center->FunAttachs().end() ? nullptr : dynamic_cast<Page*>(it->second.get());
    return page && Shown(&page->GameObject()) ? page : nullptr;
}

const char* StatusName(UIBPAwardItem::AwardStatus s) {
    switch (s) {
        case UIBPAwardItem::AwardStatus::Unsigned:
            return "Unsigned";
        case UIBPAwardItem::AwardStatus::Signed:
            return "Signed";
        case UIBPAwardItem::AwardStatus::Rewarded:
            return "Rewarded";
        case UIBPAwardItem::AwardStatus::Locked:
            return "Locked";
    }
    return "?";
}

/// "pass: day 1 free Rewarded paid Locked/Locked, day 2 ...", each row's three cells by state.
std::string PassLine(LoginPassCore& core) {
    std::string out;
    const auto status = [](const eng::Ref<UIBPAwardItem>& cell) { return cell ? StatusName(cell->Status()) : "-"; };
    for (const auto& [day, row] : core.Rows()) {
        if (!row || !Shown(&row->GameObject())) {
            continue;
        }
        out += (out.empty() ? "" : ", ") + std::string("day ") + std::to_string(day) + " free " +
               status(row->_normalAwardItem) + " paid " + status(row->_advanceAwardItem1) + "/" +
               status(row->_advanceAwardItem2);
    }
    return "pass: " + out;
}

}  // namespace

int ActivityCenterRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, Print);
    RoadFrames& frames = steps.frames;

    // The hall asks for the configs on showing; its answer is waited for, so the button's request is the road's own.
    if (!steps.Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen")) {
        return 1;
    }
    steps.Wait([&] { return frames.Sent(kConfig) == 0 || frames.Answered(kConfig); });
    const size_t asked = frames.Sent(kConfig);
    frames.PrintNewRequests(kConfig, [](const std::string&) {});
    // The activity center is a hall function: its button in the corner group that lists it.
    if (!HallRoad::PressFunction(steps, kActivityCenterFunc)) {
        return 1;
    }
    if (!steps.Wait([&] { return frames.Sent(kConfig) > asked; }, kConfig)) {
        return 1;
    }
    steps.PrintSent(kConfig);
    if (!steps.Wait([] { return Center() != nullptr; }, "activity center")) {
        return 1;
    }
    Print(ConfigsLine());
    Print(ClassesLine(*Center()));
    Print(TabsLine(*Center()));

    // The first feature of the first class: the login pass page, and the claim of its second day's free award.
    constexpr int32_t kPassFunc = 10040;
    if (!steps.Wait([] { return PageOf<UIActLoginBP>(kPassFunc) != nullptr; }, "login pass page")) {
        return 1;
    }
    LoginPassCore& pass = PageOf<UIActLoginBP>(kPassFunc)->Core();
    Print(PassLine(pass));
    const auto rowIt = pass.Rows().find(2);
    UIBPListItem* day2 = rowIt == pass.Rows().end() ? nullptr : rowIt->second.get();
    if (!day2 || !day2->_btnNormal) {
        Print("no second day");
        return 1;
    }
    // The second day is the second row the list shows.
    const auto shownBefore = pass.Rows().at(2)->_normalAwardItem->Status();
    if (!steps.Press("UIActLoginBP/svfPreferred/goPreferredList/#1/_btnNormal")) {
        return 1;
    }
    if (!steps.Wait([&] { return frames.Answered(kClaim); }, kClaim + std::string(" reply"))) {
        return 1;
    }
    Print(std::string(kClaim) + " day 2 -> code " + frames.LastCode(kClaim));
    if (!steps.Wait(
            [&] {
                return PageOf<UIActLoginBP>(kPassFunc) && pass.Rows().at(2)->_normalAwardItem->Status() != shownBefore;
            },
            "pass push")) {
        return 1;
    }
    Print(PassLine(pass));

    // The third class through its tab: its locked feature is left out, and the gift code page takes a typed code.
    UILink* centerLink = Center()->GetComponent<UILink>();
    eng::Button* third = centerLink ? centerLink->Get<eng::Button>("goClassTabs/btnClass2") : nullptr;
    if (!third) {
        Print("no third class tab");
        return 1;
    }
    if (!steps.Press(*third)) {
        return 1;
    }
    if (!steps.Wait([] { return Center() && Center()->ClassTabIdx() == 2; }, "third class")) {
        return 1;
    }
    Print(ClassesLine(*Center()));
    Print(TabsLine(*Center()));
    constexpr int32_t kCodeFunc = 10093;
    if (!steps.Wait([] { return PageOf<UIActActivationCode>(kCodeFunc) != nullptr; }, "gift code page")) {
        return 1;
    }
    const std::string page = "UIActNewCenter/goContainer/UIActActivationCode";
    if (!steps.Press(page + "/inputField")) {
        return 1;
    }
    steps.Type(" WENDLE5 ");
    const std::string tipBefore = UIPopupTips::tips();
    if (!steps.Press(page + "/btnClaim") || !steps.Request(kExchange)) {
        return 1;
    }
    if (!steps.Wait([&] { return frames.Answered(kExchange) && UIPopupTips::tips() != tipBefore; },
                    kExchange + std::string(" reply"))) {
        return 1;
    }
    Print(std::string(kExchange) + " -> code " + frames.LastCode(kExchange) + ": " +
          eng::PeerText(UIPopupTips::tips()));

    // Back: the center goes with its pages.
    if (!steps.Press("UIActNewCenter/btnBack") || !steps.Wait([] { return Center() == nullptr; }, "closed center")) {
        return 1;
    }
    Print("center closed");
    return 0;
}

}  // namespace wendle::app
