// The festival road: the hall's festival button opens the festival dialog on its five tabs; a sign-in day is claimed,
// a gift is bought after its confirmation, and on the sea page one bombardment plays its animation, redraws the
// flags and shows the target rewards, whose dialog's close fetches the rewards on offer again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/ui/events/festival/UIFestivalDialog.h"
#include "activities/ui/events/festival/UIFestivalRewardDialog.h"
#include "activities/ui/events/festival/UINationalDayGiftCom.h"
#include "activities/ui/events/festival/UINationalDayGiftItem.h"
#include "activities/ui/events/festival/UISeaEvent.h"
#include "activities/ui/events/festival/UISignEvent.h"
#include "activities/ui/events/festival/UISignItem.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hall/UIHallMain.h"
#include "player/TaskItemData.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::app {
namespace {

constexpr const char* kClaim = "game.receiveQuestReward";
constexpr const char* kBuy = "game.shopPurchase";
constexpr const char* kOccupy = "game.occupyStronghold";
constexpr const char* kTargets = "game.getTargetStrongholdRewards";
constexpr size_t kGiftTab = 4;
constexpr size_t kSeaTab = 3;
constexpr int32_t kGift = 202;     ///< the gift bought: running, not sold out
constexpr int32_t kClaimable = 1;  ///< a task done and waiting for its claim

void Print(const std::string& line) { RoadSteps::PrintLine("festival", line); }

UIFestivalDialog* Dialog() { return RoadSteps::Dialog<UIFestivalDialog>(); }

/// "tabs: Sign-in, Buffs, ...; selected 0".
std::string TabsLine(const UIFestivalDialog& d) {
    std::string labels;
    for (size_t i = 0; i < d.Tabs().Tabs().size(); ++i) {
        const eng::SceneObject* label = d.Tabs().Part(i, "txtTab");
        labels += (i ? ", " : "") + RoadSteps::TextOf(label ? label->GetComponent<eng::Text>() : nullptr);
    }
    return "tabs: " + labels + "; selected " + std::to_string(d.IndexClicking());
}

/// Presses tab `index` and waits for its page.
bool Tab(RoadSteps& steps, size_t index) {
    UIFestivalDialog* d = Dialog();
    if (!d || index >= d->Tabs().Tabs().size() || !d->Tabs().Tabs()[index]) {
        Print("no tab " + std::to_string(index));
        return false;
    }
    return steps.Press(*d->Tabs().Tabs()[index]) &&
           steps.Wait([index] { return Dialog() && Dialog()->IndexClicking() == static_cast<int32_t>(index); },
                      "tab " + std::to_string(index));
}

/// "flags 02 01 - - -": each flag's icon number, "-" for a hidden one.
std::string FlagsLine(const UISeaEvent& sea) {
    std::string line = "flags";
    for (const eng::Ref<eng::Image>& flag : sea._imgFlag) {
        const auto* helper = flag && Shown(flag.get()) ? flag->GetComponent<ImageRefHelper>() : nullptr;
        const std::string name = helper ? helper->ResName() : std::string();
        line += " " + (name.size() >= 2 ? name.substr(name.size() - 2) : std::string("-"));
    }
    return line;
}

/// "bombs 12, coins 2001, price 2": the sea page's counts.
std::string CountsLine(const UISeaEvent& sea) {
    return "bombs " + RoadSteps::TextOf(sea._txtBombCount.get()) + ", coins " +
           RoadSteps::TextOf(sea._txtMedalCount.get()) + ", price " + RoadSteps::TextOf(sea._txtPrice.get()) +
           ", shop dot " + (Shown(sea._imgShopDot.get()) ? "on" : "off");
}

/// Claims the first sign-in day whose claim button shows.
bool ClaimDay(RoadSteps& steps) {
    UISignEvent* page = Dialog() ? Dialog()->SignEvent() : nullptr;
    UISignItem* day = nullptr;
    for (size_t i = 0; page && i < page->_normalTask.size() && !day; ++i) {
        UISignItem* item = page->_normalTask[i].get();
        const TaskItemPtr task = item && item->Group() ? item->Group()->CurShowTask() : nullptr;
        if (task && task->CurState() == kClaimable && item->gotButton_ && Shown(item->gotButton_.get())) {
            day = item;
        }
    }
    if (!day) {
        Print("no day to claim");
        return false;
    }
    if (!steps.Press(*day->gotButton_) || !steps.Request(kClaim) ||
        !steps.Wait([&] { return steps.frames.Answered(kClaim); }, std::string(kClaim) + " reply")) {
        return false;
    }
    Print(std::string(kClaim) + " -> code " + steps.frames.LastCode(kClaim));
    return true;
}

/// Buys the running gift after its confirmation.
bool BuyGift(RoadSteps& steps) {
    UINationalDayGiftCom* page = Dialog() ? Dialog()->GiftPage() : nullptr;
    UINationalDayGiftItem* row = nullptr;
    if (!Tab(steps, kGiftTab) || !page ||
        !steps.Wait(
            [&] {
                for (const auto& r : page->Rows()) {
                    if (r && Shown(r.get()) && r->ShopData() && r->ShopData()->id == kGift) {
                        row = r.get();
                    }
                }
                return row != nullptr;
            },
            "gift rows")) {
        return false;
    }
    if (!row->BuyButton() || !steps.Press(*row->BuyButton()) || !steps.Opened("UIPopupDialog") ||
        !steps.Press("UIPopupDialog/btn0") || !steps.Request(kBuy) ||
        !steps.Wait([&] { return steps.frames.Answered(kBuy); }, std::string(kBuy) + " reply")) {
        return false;
    }
    Print(std::string(kBuy) + " -> code " + steps.frames.LastCode(kBuy));
    return true;
}

/// One single bombardment on the sea page: its reply, the flags after the animation, the target rewards' dialog
/// and what its close fetches.
bool Bombard(RoadSteps& steps) {
    UISeaEvent* sea = Dialog() ? Dialog()->SeaEvent() : nullptr;
    if (!Tab(steps, kSeaTab) || !sea ||
        !steps.Wait([&] { return steps.frames.Answered(kTargets) && !sea->RewardList().empty(); }, "target rewards")) {
        return false;
    }
    steps.PrintSent(kTargets);
    Print("sea: " + FlagsLine(*sea) + "; " + std::to_string(sea->RewardList().size()) + " target rewards; " +
          CountsLine(*sea));
    if (!steps.Press(*sea->_btnAction) || !steps.Request(kOccupy) ||
        !steps.Wait([&] { return steps.frames.Answered(kOccupy) && !UIPopupTips::tips().empty(); },
                    std::string(kOccupy) + " reply")) {
        return false;
    }
    Print(std::string(kOccupy) + " type " + steps.frames.RequestMember(kOccupy, "type") + " -> code " +
          steps.frames.LastCode(kOccupy) + ", rewards: " + UIPopupTips::tips());
    if (!steps.Wait([&] { return !Shown(sea->_imgTouchMask.get()); }, "end of the bombardment")) {
        return false;
    }
    Print("after the bombardment: " + FlagsLine(*sea) + "; " + CountsLine(*sea));
    if (!steps.Opened("UIFestivalRewardDialog")) {
        return false;
    }
    const UIFestivalRewardDialog* rewards = RoadSteps::Dialog<UIFestivalRewardDialog>();
    Print("target rewards reached: " + std::to_string(rewards ? rewards->Icons().size() : 0));
    const size_t asked = steps.Sent(kTargets);
    if (!steps.Press("UIFestivalRewardDialog/btnClose") ||
        !steps.Wait([&] { return steps.Sent(kTargets) > asked && steps.frames.Answered(kTargets); },
                    std::string(kTargets) + " again")) {
        return false;
    }
    steps.PrintSent(kTargets);
    Print("after the rewards: " + FlagsLine(*sea) + "; " + std::to_string(sea->RewardList().size()) +
          " target rewards");
    return true;
}

}  // namespace

int FestivalRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, Print);
    if (!steps.Wait(
            [] {
                return UIHallMain::Instance() && UIHallMain::Instance()->IsShow() &&
                       Shown(UIHallMain::Instance()->BtnFestival());
            },
            "festival button") ||
        !steps.Press("btnFestival") || !steps.Opened("UIFestivalDialog") ||
        !steps.Wait([] { return Dialog() && Dialog()->Tabs().Tabs().size() == UIFestivalDialog::kTabs; },
                    "festival tabs")) {
        return 1;
    }
    Print(TabsLine(*Dialog()));
    if (!ClaimDay(steps) || !BuyGift(steps) || !Bombard(steps)) {
        return 1;
    }
    if (!steps.Press("UIFestivalDialog/btnClose") ||
        !steps.Wait([] { return Dialog() == nullptr; }, "closed festival dialog")) {
        return 1;
    }
    Print("festival dialog closed");
    return 0;
}

}  // namespace wendle::app
