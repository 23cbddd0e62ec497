// The activity-center road: the hall's activity button, the center's class and feature tabs, the login pass's claim
// of a day with the push that follows, the level rewards' claim, a pay event's task claimed on its page, and the gift
// code typed and exchanged, pressed on real-time frames.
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
#include "activities/ui/quests/UIActLevelReward.h"
#include "activities/ui/quests/UIActPayEvent.h"
#include "activities/ui/quests/UILevelRewardItem.h"
#include "activities/ui/quests/UIPayEventItem2.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/core/Engine.h"
#include "engine/core/PeerText.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hall/UIHallMain.h"
#include "HallRoad.h"
#include "player/TaskItemData.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIAttach.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIBPAwardItem.h"

namespace wendle::app {
namespace {

constexpr const char* kConfig = "game.getActivityConfig";
constexpr const char* kClaim = "game.receivePassRewards";
constexpr const char* kExchange = "game.cdkExchange";
constexpr const char* kQuestConfig = "game.getQuestConfig";
constexpr const char* kQuestClaim = "game.receiveQuestReward";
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

/// The shown feature tab of function `funcId`, else null.
const eng::SceneObject* FeatureTab(UIActNewCenter& center, int32_t funcId) {
    UILink* link = center.GetComponent<UILink>();
    const eng::SceneObject* bar = link ? link->Get("goContent") : nullptr;
    for (size_t i = 0; bar && i < bar->ChildCount(); ++i) {
        const eng::SceneObject* child = bar->GetChild(i);
        const auto* tab = child ? child->GetComponent<UIActItemTab>() : nullptr;
        if (tab && tab->FunId() == funcId && Shown(child)) {
            return child;
        }
    }
    return nullptr;
}

/// Presses the feature tab of function `funcId`; false (after a line) when it is not shown or the press failed.
bool PressFeature(RoadSteps& steps, int32_t funcId) {
    const eng::SceneObject* tab = Center() ? FeatureTab(*Center(), funcId) : nullptr;
    if (!tab) {
        Print("no feature tab " + std::to_string(funcId));
        return false;
    }
    return steps.Press(*tab);
}

/// "level rewards: 10031 level 5 "Claimed" grey, 10032 level 7 "Claim", ...", each row's quest, level, label and
/// whether its button is greyed.
std::string LevelsLine(const UIActLevelReward& page) {
    std::string out;
    for (const eng::Ref<UILevelRewardItem>& row : page.ItemList()) {
        if (!row || !Shown(&row->GameObject())) {
            continue;
        }
        out += (out.empty() ? "" : ", ") + std::to_string(row->Index()) + " level " +
               RoadSteps::TextOf(row->_txtNumber.get(), "-") + " \"" + RoadSteps::TextOf(row->_txtClaim.get()) + "\"";
        if (row->Gray() && row->Gray()->IsGray()) {
            out += " grey";
        }
    }
    return "level rewards: " + out;
}

/// The shown items of a pay event page, top first.
std::vector<UIPayEventItem2*> PayRows(const UIActPayEvent& page) {
    std::vector<UIPayEventItem2*> rows;
    ScrollViewFiller* list = page.List();
    for (size_t i = 0; list && i < list->ActiveItems.size(); ++i) {
        auto* row = list->ActiveItems[i].As<UIPayEventItem2>();
        if (row && Shown(&row->GameObject())) {
            rows.push_back(row);
        }
    }
    return rows;
}

/// "pay event 10029: 201102 state 1 (500.00/500.00) "Claim", 201101 state 2 (123.45/500.00) done", each item's shown
/// task with its progress and its button's label, or "done" for a claimed one.
std::string PayLine(int32_t funcId, const UIActPayEvent& page) {
    std::string out;
    for (UIPayEventItem2* row : PayRows(page)) {
        TaskItemPtr task = row->Config() ? row->Config()->CurShowTask() : nullptr;
        if (!task) {
            continue;
        }
        out += (out.empty() ? "" : ", ") + std::to_string(task->id) + " state " + std::to_string(task->CurState()) +
               " " + RoadSteps::TextOf(row->_txtProgress.get(), "-");
        out += Shown(row->_btnClaim.get()) ? " \"" + RoadSteps::TextOf(row->_txtClaim.get()) + "\"" : " done";
    }
    return "pay event " + std::to_string(funcId) + ": " + out;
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

    // The class's third feature: the level rewards, a row per level group; the claimable one is claimed and the
    // quest's push turns its label.
    constexpr int32_t kLevelFunc = 10033;
    if (!PressFeature(steps, kLevelFunc)) {
        return 1;
    }
    if (!steps.Wait(
            [] {
                const auto* page = PageOf<UIActLevelReward>(kLevelFunc);
                return page && !page->ItemList().empty();
            },
            "level rewards page")) {
        return 1;
    }
    Print(TabsLine(*Center()));
    const UIActLevelReward& levels = *PageOf<UIActLevelReward>(kLevelFunc);
    Print(LevelsLine(levels));
    UILevelRewardItem* ready = nullptr;
    for (const eng::Ref<UILevelRewardItem>& row : levels.ItemList()) {
        if (row && row->ClickEnabled() && !ready) {
            ready = row.get();
        }
    }
    if (!ready || !ready->_btnClaim) {
        Print("no claimable level reward");
        return 1;
    }
    if (!steps.Press(*ready->_btnClaim) || !steps.Wait([&] { return frames.Sent(kQuestClaim) > 0; }, kQuestClaim)) {
        return 1;
    }
    steps.PrintSent(kQuestClaim);
    if (!steps.Wait([&] { return frames.Answered(kQuestClaim) && !ready->ClickEnabled(); },
                    kQuestClaim + std::string(" reply"))) {
        return 1;
    }
    Print(std::string(kQuestClaim) + " -> code " + frames.LastCode(kQuestClaim));
    Print(LevelsLine(levels));

    // The second class: a page per pay event. The first shows at once and asks for its event's tasks; the second's
    // tab shows its own page, whose ready task is claimed with the reward tips and then sorted last.
    UILink* centerLink = Center()->GetComponent<UILink>();
    eng::Button* second = centerLink ? centerLink->Get<eng::Button>("goClassTabs/btnClass1") : nullptr;
    if (!second) {
        Print("no second class tab");
        return 1;
    }
    if (!steps.Press(*second)) {
        return 1;
    }
    constexpr int32_t kPayFunc1 = 10028;
    constexpr int32_t kPayFunc2 = 10029;
    if (!steps.Wait(
            [&] {
                const auto* page = PageOf<UIActPayEvent>(kPayFunc1);
                return page && page->HasConfig() && frames.Answered(kQuestConfig) && !PayRows(*page).empty();
            },
            "first pay event page")) {
        return 1;
    }
    Print(ClassesLine(*Center()));
    Print(TabsLine(*Center()));
    steps.PrintSent(kQuestConfig);
    Print(PayLine(kPayFunc1, *PageOf<UIActPayEvent>(kPayFunc1)));
    const size_t configsAsked = frames.Sent(kQuestConfig);
    if (!PressFeature(steps, kPayFunc2)) {
        return 1;
    }
    if (!steps.Wait(
            [&] {
                const auto* page = PageOf<UIActPayEvent>(kPayFunc2);
                return page && frames.Sent(kQuestConfig) > configsAsked && frames.Answered(kQuestConfig) &&
                       !PayRows(*page).empty();
            },
            "second pay event page")) {
        return 1;
    }
    Print(TabsLine(*Center()));
    steps.PrintSent(kQuestConfig);
    const UIActPayEvent& payPage = *PageOf<UIActPayEvent>(kPayFunc2);
    Print(PayLine(kPayFunc2, payPage));
    UIPayEventItem2* payReady = nullptr;
    TaskItemPtr payTask;
    for (UIPayEventItem2* row : PayRows(payPage)) {
        TaskItemPtr task = row->Config() ? row->Config()->CurShowTask() : nullptr;
        if (task && task->CurState() == 1 && !payReady) {
            payReady = row;
            payTask = task;
        }
    }
    if (!payReady || !payReady->_btnClaim) {
        Print("no claimable pay event task");
        return 1;
    }
    const size_t claimsSent = frames.Sent(kQuestClaim);
    const size_t messagesBefore = RoadSteps::Messages().size();
    if (!steps.Press(*payReady->_btnClaim)) {
        return 1;
    }
    if (!steps.Wait([&] { return frames.Sent(kQuestClaim) > claimsSent; }, kQuestClaim)) {
        return 1;
    }
    steps.PrintSent(kQuestClaim);
    if (!steps.Wait(
            [&] {
                return frames.Answered(kQuestClaim) && payTask->CurState() == 2 &&
                       RoadSteps::Messages().size() > messagesBefore;
            },
            kQuestClaim + std::string(" reply"))) {
        return 1;
    }
    // The page's claim shows the rewards as a message line.
    Print(std::string(kQuestClaim) + " -> code " + frames.LastCode(kQuestClaim) + ": " +
          eng::PeerText(RoadSteps::Messages().back().first));
    if (!steps.Wait(
            [&] {
                const auto* page = PageOf<UIActPayEvent>(kPayFunc2);
                const std::vector<UIPayEventItem2*> rows = page ? PayRows(*page) : std::vector<UIPayEventItem2*>();
                return !rows.empty() && rows.back()->Config() && rows.back()->Config()->CurShowTask() == payTask &&
                       !Shown(rows.back()->_btnClaim.get());
            },
            "pay event push")) {
        return 1;
    }
    Print(PayLine(kPayFunc2, payPage));

    // The third class through its tab: its locked feature is left out, and the gift code page takes a typed code.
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
