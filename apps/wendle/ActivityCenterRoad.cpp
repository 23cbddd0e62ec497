// The activity-center road: the hall's activity button, the center's class and feature tabs, the login pass's claim
// of a day with the push that follows, the level rewards' claim, a pay event's task claimed on its page, and the gift
// code typed and exchanged, pressed on real-time frames.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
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

UIActNewCenter* Center() { return RoadSteps::Dialog<UIActNewCenter>(); }

/// "configs: 1011 id 1, 1006 id 2": each stored config's activity type and id, in the manager's order.
std::string ConfigsLine() {
    std::string out;
    for (const auto& [id, config] : ActivityMgr::Instance()->ServerActivity()) {
        JCActivityData copy = config;
        out += (out.empty() ? "" : ", ") + std::to_string(copy.ActivityID()) + " id " + std::to_string(id);
    }
    return "configs: " + out;
}

/// "classes: 0 shown, 1 shown, 2 shown; selected 0", the class tabs of the center.
std::string ClassesLine() {
    if (!Center()) {
        return "classes: no center";
    }
    UIActNewCenter& center = *Center();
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
std::string TabsLine() {
    if (!Center()) {
        return "tabs: no center";
    }
    UIActNewCenter& center = *Center();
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
    const auto status = [](const UIBPAwardItem* cell) { return cell ? StatusName(cell->Status()) : "-"; };
    for (const auto& [day, row] : core.Rows()) {
        if (!row || !Shown(&row->GameObject())) {
            continue;
        }
        out += (out.empty() ? "" : ", ") + std::string("day ") + std::to_string(day) + " free " +
               status(row->NormalAwardItem()) + " paid " + status(row->AdvanceAwardItem1()) + "/" +
               status(row->AdvanceAwardItem2());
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

/// Presses the feature tab of function `funcId`; stops (after a line) when it is not shown or the press failed.
RoadStep PressFeature(int32_t funcId) {
    return [funcId](RoadSteps& s) {
        const eng::SceneObject* tab = Center() ? FeatureTab(*Center(), funcId) : nullptr;
        if (!tab) {
            s.Say("no feature tab " + std::to_string(funcId));
            return false;
        }
        return s.Press(*tab);
    };
}

/// Presses the center's class tab `name` ("btnClass1"); stops (after a line saying `what` is missing) without it.
RoadStep PressClass(std::string name, std::string what) {
    return [name = std::move(name), what = std::move(what)](RoadSteps& s) {
        UILink* link = Center() ? Center()->GetComponent<UILink>() : nullptr;
        eng::Button* tab = link ? link->Get<eng::Button>("goClassTabs/" + name) : nullptr;
        if (!tab) {
            s.Say("no " + what);
            return false;
        }
        return s.Press(*tab);
    };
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
               RoadSteps::TextOf(row->TxtNumber(), "-") + " \"" + RoadSteps::TextOf(row->TxtClaim()) + "\"";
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
               " " + RoadSteps::TextOf(row->TxtProgress(), "-");
        out += Shown(row->BtnClaim()) ? " \"" + RoadSteps::TextOf(row->TxtClaim()) + "\"" : " done";
    }
    return "pay event " + std::to_string(funcId) + ": " + out;
}

/// The first pay event task of `page` ready to claim, with its row; none when no task is ready.
std::pair<UIPayEventItem2*, TaskItemPtr> ReadyTask(const UIActPayEvent& page) {
    for (UIPayEventItem2* row : PayRows(page)) {
        TaskItemPtr task = row->Config() ? row->Config()->CurShowTask() : nullptr;
        if (task && task->CurState() == 1) {
            return {row, task};
        }
    }
    return {};
}

}  // namespace

int ActivityCenterRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "activity-center");
    RoadFrames& frames = steps.frames;
    constexpr int32_t kPassFunc = 10040;
    constexpr int32_t kLevelFunc = 10033;
    constexpr int32_t kPayFunc1 = 10028;
    constexpr int32_t kPayFunc2 = 10029;
    constexpr int32_t kCodeFunc = 10093;
    const std::string codePage = "UIActNewCenter/goContainer/UIActActivationCode";
    // What the road reads on one page and uses on a later step.
    size_t asked = 0;
    LoginPassCore* pass = nullptr;
    UIBPAwardItem::AwardStatus shownBefore{};
    const UIActLevelReward* levels = nullptr;
    UILevelRewardItem* ready = nullptr;
    size_t configsAsked = 0;
    const UIActPayEvent* payPage = nullptr;
    UIPayEventItem2* payReady = nullptr;
    TaskItemPtr payTask;
    size_t claimsSent = 0;
    size_t messagesBefore = 0;
    std::string tipBefore;
    const auto day2 = [&] { return pass->Rows().at(2)->NormalAwardItem()->Status(); };
    return steps.Run({
        // The hall asks for the configs on showing; its answer is waited for, so the button's request is the road's
        // own.
        Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen"),
        [&](RoadSteps& s) {
            s.Wait([&] { return frames.Sent(kConfig) == 0 || frames.Answered(kConfig); });
            asked = frames.Sent(kConfig);
            frames.PrintNewRequests(kConfig, [](const std::string&) {});
            return true;
        },
        // The activity center is a hall function: its button in the corner group that lists it.
        [](RoadSteps& s) { return HallRoad::PressFunction(s, kActivityCenterFunc); },
        Wait([&] { return frames.Sent(kConfig) > asked; }, kConfig),
        PrintSent(kConfig),
        Wait([] { return Center() != nullptr; }, "activity center"),
        Line(ConfigsLine),
        Line(ClassesLine),
        Line(TabsLine),

        // The first feature of the first class: the login pass page, and the claim of its second day's free award.
        Wait([] { return PageOf<UIActLoginBP>(kPassFunc) != nullptr; }, "login pass page"),
        [&](RoadSteps& s) {
            pass = &PageOf<UIActLoginBP>(kPassFunc)->Core();
            s.Say(PassLine(*pass));
            const auto rowIt = pass->Rows().find(2);
            const UIBPListItem* row = rowIt == pass->Rows().end() ? nullptr : rowIt->second.get();
            if (!row || !row->BtnNormal()) {
                s.Say("no second day");
                return false;
            }
            shownBefore = day2();
            return true;
        },
        // The second day is the second row the list shows.
        Press("UIActLoginBP/svfPreferred/goPreferredList/#1/_btnNormal"),
        // The server pushes the pass's progress right after its answer: both are in before either is told, however
        // the frames split them.
        Wait([&] { return frames.Answered(kClaim); }, kClaim + std::string(" reply")),
        Wait([&] { return PageOf<UIActLoginBP>(kPassFunc) && day2() != shownBefore; }, "pass push"),
        Line([&] { return std::string(kClaim) + " day 2 -> code " + frames.LastCode(kClaim); }),
        Line([&] { return PassLine(*pass); }),

        // The class's third feature: the level rewards, a row per level group; the claimable one is claimed and the
        // quest's push turns its label.
        PressFeature(kLevelFunc),
        Wait(
            [] {
                const auto* page = PageOf<UIActLevelReward>(kLevelFunc);
                return page && !page->ItemList().empty();
            },
            "level rewards page"),
        Line(TabsLine),
        [&](RoadSteps& s) {
            levels = PageOf<UIActLevelReward>(kLevelFunc);
            s.Say(LevelsLine(*levels));
            for (const eng::Ref<UILevelRewardItem>& row : levels->ItemList()) {
                if (row && row->ClickEnabled() && !ready) {
                    ready = row.get();
                }
            }
            if (!ready || !ready->BtnClaim()) {
                s.Say("no claimable level reward");
                return false;
            }
            return s.Press(*ready->BtnClaim());
        },
        Wait([&] { return frames.Sent(kQuestClaim) > 0; }, kQuestClaim),
        PrintSent(kQuestClaim),
        Wait([&] { return frames.Answered(kQuestClaim) && !ready->ClickEnabled(); },
             kQuestClaim + std::string(" reply")),
        Line([&] { return std::string(kQuestClaim) + " -> code " + frames.LastCode(kQuestClaim); }),
        Line([&] { return LevelsLine(*levels); }),

        // The second class: a page per pay event. The first shows at once and asks for its event's tasks; the
        // second's tab shows its own page, whose ready task is claimed with the reward tips and then sorted last.
        PressClass("btnClass1", "second class tab"),
        Wait(
            [&] {
                const auto* page = PageOf<UIActPayEvent>(kPayFunc1);
                return page && page->HasConfig() && frames.Answered(kQuestConfig) && !PayRows(*page).empty();
            },
            "first pay event page"),
        Line(ClassesLine),
        Line(TabsLine),
        PrintSent(kQuestConfig),
        Line([] { return PayLine(kPayFunc1, *PageOf<UIActPayEvent>(kPayFunc1)); }),
        [&](RoadSteps&) {
            configsAsked = frames.Sent(kQuestConfig);
            return true;
        },
        PressFeature(kPayFunc2),
        Wait(
            [&] {
                const auto* page = PageOf<UIActPayEvent>(kPayFunc2);
                return page && frames.Sent(kQuestConfig) > configsAsked && frames.Answered(kQuestConfig) &&
                       !PayRows(*page).empty();
            },
            "second pay event page"),
        Line(TabsLine),
        PrintSent(kQuestConfig),
        [&](RoadSteps& s) {
            payPage = PageOf<UIActPayEvent>(kPayFunc2);
            s.Say(PayLine(kPayFunc2, *payPage));
            std::tie(payReady, payTask) = ReadyTask(*payPage);
            if (!payReady || !payReady->BtnClaim()) {
                s.Say("no claimable pay event task");
                return false;
            }
            claimsSent = frames.Sent(kQuestClaim);
            messagesBefore = RoadSteps::Messages().size();
            return s.Press(*payReady->BtnClaim());
        },
        Wait([&] { return frames.Sent(kQuestClaim) > claimsSent; }, kQuestClaim),
        PrintSent(kQuestClaim),
        Wait(
            [&] {
                return frames.Answered(kQuestClaim) && payTask->CurState() == 2 &&
                       RoadSteps::Messages().size() > messagesBefore;
            },
            kQuestClaim + std::string(" reply")),
        // The page's claim shows the rewards as a message line.
        Line([&] {
            return std::string(kQuestClaim) + " -> code " + frames.LastCode(kQuestClaim) + ": " +
                   RoadSteps::Messages().back().first;
        }),
        Wait(
            [&] {
                const auto* page = PageOf<UIActPayEvent>(kPayFunc2);
                const std::vector<UIPayEventItem2*> rows = page ? PayRows(*page) : std::vector<UIPayEventItem2*>();
                return !rows.empty() && rows.back()->Config() && rows.back()->Config()->CurShowTask() == payTask &&
                       !Shown(rows.back()->BtnClaim());
            },
            "pay event push"),
        Line([&] { return PayLine(kPayFunc2, *payPage); }),

        // The third class through its tab: its locked feature is left out, and the gift code page takes a typed code.
        PressClass("btnClass2", "third class tab"),
        Wait([] { return Center() && Center()->ClassTabIdx() == 2; }, "third class"),
        Line(ClassesLine),
        Line(TabsLine),
        Wait([] { return PageOf<UIActActivationCode>(kCodeFunc) != nullptr; }, "gift code page"),
        Press(codePage + "/inputField"),
        Type(" WENDLE5 "),
        [&](RoadSteps&) {
            tipBefore = UIPopupTips::tips();
            return true;
        },
        Press(codePage + "/btnClaim"),
        Request(kExchange),
        Wait([&] { return frames.Answered(kExchange) && UIPopupTips::tips() != tipBefore; },
             kExchange + std::string(" reply")),
        Line([&] {
            return std::string(kExchange) + " -> code " + frames.LastCode(kExchange) + ": " + UIPopupTips::tips();
        }),

        // Back: the center goes with its pages.
        Press("UIActNewCenter/btnBack"),
        Wait([] { return Center() == nullptr; }, "closed center"),
        Say("center closed"),
    });
}

}  // namespace wendle::app
