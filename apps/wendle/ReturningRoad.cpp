// The returning-player road: the pop-up that function 10067's unlock opens once the event's configs are in, its go
// button into the event dialog, the tabs, a day signed on the sign-in page with the sign variable's push, and the
// pass page's claim-all with the pass variable's push; every fixed widget is pressed through the presser.
#include <string>
#include <vector>

#include "activities/ui/events/returning/UIReturning.h"
#include "activities/ui/events/returning/UIReturningPopUp.h"
#include "activities/ui/events/returning/UIRTDailySign.h"
#include "activities/ui/events/returning/UISignItemNew.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/EActivityReturningType.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/UIBPAwardItem.h"
#include "ui/shared/UIPopupReward.h"
#include "ui/shared/UIPropItem.h"

namespace wendle::app {
namespace {

constexpr const char* kSign = "game.normalLoginSign";
constexpr const char* kClaim = "game.receiveBattlePassRewards";
constexpr const char* kDialog = "UIReturning";

using Tab = EActivityReturningType;
using Status = BPAwardCellView::AwardStatus;

/// "pop-up rewards: 1:10001 x1, 61:0 x50": the rewards the shown pop-up's items show, in order.
std::string RewardsLine() {
    const UIReturningPopUp& popUp = *RoadSteps::Dialog<UIReturningPopUp>();
    std::string out;
    const std::vector<JCItemData>& rewards = popUp.PreviewReward();
    for (size_t i = 0; i < rewards.size(); ++i) {
        const bool shown = i < popUp.Items().size() && Shown(popUp.Items()[i].get());
        out += (out.empty() ? "" : ", ") + std::to_string(rewards[i].type) + ":" + std::to_string(rewards[i].id) +
               " x" + std::to_string(rewards[i].number) + (shown ? "" : " (not shown)");
    }
    return "pop-up rewards: " + (out.empty() ? std::string("none") : out);
}

/// "tabs: Buff, Sign (dot), ...; selected 0": the shown dialog's tab labels, their badges and the selected tab.
std::string TabsLine() {
    const UIReturning& dialog = *RoadSteps::Dialog<UIReturning>();
    const EventTabStrip& strip = dialog.TabStrip();
    std::string out;
    for (size_t i = 0; i < strip.Tabs().size(); ++i) {
        const eng::SceneObject* label = strip.Part(i, "txtTab");
        const eng::SceneObject* dot = strip.Part(i, "imgDot");
        out += (out.empty() ? "" : ", ") + RoadSteps::TextOf(label ? label->GetComponent<eng::Text>() : nullptr) +
               (dot && dot->ActiveSelf() ? " (dot)" : "");
    }
    return "tabs: " + out + "; selected " + std::to_string(dialog.IndexClicking());
}

const char* StatusName(Status s) {
    switch (s) {
        case Status::Unsigned:
            return "plain";
        case Status::Signed:
            return "ready";
        case Status::Rewarded:
            return "taken";
        case Status::Locked:
            return "locked";
    }
    return "?";
}

/// The sign-in page of the shown dialog, while it is the page shown.
UIRTDailySign* SignPage() {
    UIReturning* dialog = RoadSteps::Dialog<UIReturning>();
    eng::SceneObject* page = dialog ? dialog->Page(Tab::DailySign) : nullptr;
    return page && page->ActiveInHierarchy() ? page->GetComponent<UIRTDailySign>() : nullptr;
}

/// "day cells: Day 1 taken, ..., Day 4 ready (button), ...; final button grey", of the sign-in page shown.
std::string CellsLine() {
    const UIRTDailySign& page = *SignPage();
    std::string out;
    for (const eng::Ref<UISignItemNew>& ref : page.SignItems()) {
        const UISignItemNew* cell = ref.get();
        if (!cell) {
            continue;
        }
        const UIBPAwardItem* award = cell->AwardItem();
        out += (out.empty() ? "" : ", ") + RoadSteps::TextOf(cell->DayCntText()) + " " +
               (award ? StatusName(award->Status()) : "?") + (Shown(cell->GotButton()) ? " (button)" : "");
    }
    return "day cells: " + out + "; final button " + (page.FinalGreyed() ? "grey" : "live");
}

/// Day `day`'s cell state, or Locked without the cell.
Status CellStatus(const UIRTDailySign& page, size_t day) {
    const auto& cells = page.SignItems();
    const UISignItemNew* cell = day >= 1 && day <= cells.size() ? cells[day - 1].get() : nullptr;
    const UIBPAwardItem* award = cell ? cell->AwardItem() : nullptr;
    return award ? award->Status() : Status::Locked;
}

template <class C>
C* Widget(const char* name) {
    UIReturning* dialog = RoadSteps::Dialog<UIReturning>();
    UILink* link = dialog ? dialog->GameObject().GetComponent<UILink>() : nullptr;
    return link ? link->Get<C>(name) : nullptr;
}

bool Grey(const char* name) {
    const eng::Button* b = Widget<eng::Button>(name);
    const GrayGraphics* g = b ? b->GameObject().GetComponent<GrayGraphics>() : nullptr;
    return g && g->IsGray();
}

/// "pass: level 3, score 300/500, claim all live".
std::string PassLine() {
    return "pass: level " + RoadSteps::TextOf(Widget<eng::Text>("UIPass/txtLV")) + ", score " +
           RoadSteps::TextOf(Widget<eng::Text>("UIPass/txtScore")) + ", claim all " +
           (Grey("UIPass/btnGetAward") ? "grey" : "live");
}

/// Selects tab `index` of the shown dialog by pressing its button (the tabs are copies of one template).
RoadStep SelectTab(Tab which) {
    const auto index = static_cast<int32_t>(which);
    return [index](RoadSteps& s) {
        UIReturning* dialog = RoadSteps::Dialog<UIReturning>();
        const auto& tabs = dialog ? dialog->TabStrip().Tabs() : std::vector<eng::Ref<eng::Button>>{};
        eng::Button* tab = index >= 0 && static_cast<size_t>(index) < tabs.size() ? tabs[index].get() : nullptr;
        if (!tab) {
            s.Say("no tab " + std::to_string(index));
            return false;
        }
        return s.Press(*tab) && s.Wait(
                                    [index] {
                                        UIReturning* d = RoadSteps::Dialog<UIReturning>();
                                        return d && d->IndexClicking() == index;
                                    },
                                    "tab " + std::to_string(index));
    };
}

/// Waits for the reward pop-up of a claim, prints its item count and closes it as its mask closes it: the first tap
/// skips the reveal, the second closes it.
RoadStep CloseRewards() {
    const auto popup = [] { return UIPopupReward::Instance() && UIPopupReward::Instance()->IsShow(); };
    const auto revealed = [popup] { return popup() && UIPopupReward::Instance()->IsEnd(); };
    return [popup, revealed](RoadSteps& s) {
        using namespace road;
        return s.Go({
            Wait(popup, "reward pop-up"),
            [revealed](RoadSteps& r) { return revealed() || r.Press("UIPopupReward/imgMask"); },
            Wait(revealed, "rewards revealed"),
            Line([] { return "rewards shown: " + std::to_string(UIPopupReward::Instance()->Items().size()); }),
            Press("UIPopupReward/imgMask"),
            Wait([popup] { return !popup(); }, "rewards closed"),
        });
    };
}

/// The dialog's task page is shown.
bool TaskPageShown() {
    UIReturning* d = RoadSteps::Dialog<UIReturning>();
    eng::SceneObject* page = d ? d->Page(Tab::DailyTask) : nullptr;
    return page && page->ActiveInHierarchy();
}

}  // namespace

int ReturningRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "returning");
    RoadFrames& frames = steps.frames;
    const std::string dialog = kDialog;
    const auto code = [&](std::string command) {
        return Line([&frames, command] { return command + " -> code " + frames.LastCode(command); });
    };
    return steps.Run({
        // The event's configs unlock function 10067, whose manager opens the welcome pop-up.
        Shown<UIReturningPopUp>("returning pop-up"),
        Line(RewardsLine),
        Press("UIReturningPopUp/btnGo"),
        Shown<UIReturning>("returning dialog"),
        Wait([] { return UIReturningPopUp::Instance() == nullptr; }, "pop-up gone"),
        Say("pop-up gone, " + dialog + " shown"),
        Line(TabsLine),

        // The sign-in page: day 4 comes on the date after the third sign.
        SelectTab(Tab::DailySign),
        Wait([] { return SignPage() != nullptr; }, "sign-in page"),
        Line(CellsLine),
        Press(dialog + "/UIDailySign/goCell4/_btnGot"),
        Request(kSign),
        Wait([&] { return frames.Answered(kSign); }, kSign + std::string(" reply")),
        code(kSign),
        // The sign variable's push came before the reply: the page redraws with it.
        Wait([] { return SignPage() && CellStatus(*SignPage(), 4) == Status::Rewarded; }, "sign push"),
        Line(CellsLine),

        // The pass page: level 3's free reward waits.
        SelectTab(Tab::Pass),
        Line(PassLine),
        Press(dialog + "/UIPass/btnGetAward"),
        Request(kClaim),
        Wait([&] { return frames.Answered(kClaim); }, kClaim + std::string(" reply")),
        code(kClaim),
        CloseRewards(),
        Wait([] { return Grey("UIPass/btnGetAward"); }, "pass push"),
        Line(PassLine),

        // The pass page's battle button sends the dialog to the task page.
        Press(dialog + "/UIPass/btnBattle"),
        Wait(TaskPageShown, "task page"),
        Line(TabsLine),
        Press(dialog + "/btnClose"),
        Wait([] { return RoadSteps::Dialog<UIReturning>() == nullptr; }, "closed dialog"),
        Say(dialog + " closed"),
    });
}

}  // namespace wendle::app
