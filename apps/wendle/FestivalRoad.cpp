// The festival road: the hall's festival button opens the festival dialog on its five tabs; a sign-in day is claimed,
// a gift is bought after its confirmation, and on the sea page one bombardment plays its animation, redraws the
// flags and shows the target rewards, whose dialog's close fetches the rewards on offer again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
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

UIFestivalDialog* Dialog() { return RoadSteps::Dialog<UIFestivalDialog>(); }

/// "tabs: Sign-in, Buffs, ...; selected 0".
std::string TabsLine() {
    const UIFestivalDialog& d = *Dialog();
    std::string labels;
    for (size_t i = 0; i < d.Tabs().Tabs().size(); ++i) {
        const eng::SceneObject* label = d.Tabs().Part(i, "txtTab");
        labels += (i ? ", " : "") + RoadSteps::TextOf(label ? label->GetComponent<eng::Text>() : nullptr);
    }
    return "tabs: " + labels + "; selected " + std::to_string(d.IndexClicking());
}

/// Presses tab `index` and waits for its page.
RoadStep Tab(size_t index) {
    return [index](RoadSteps& s) {
        UIFestivalDialog* d = Dialog();
        if (!d || index >= d->Tabs().Tabs().size() || !d->Tabs().Tabs()[index]) {
            s.Say("no tab " + std::to_string(index));
            return false;
        }
        return s.Press(*d->Tabs().Tabs()[index]) &&
               s.Wait([index] { return Dialog() && Dialog()->IndexClicking() == static_cast<int32_t>(index); },
                      "tab " + std::to_string(index));
    };
}

/// The shown dialog's sea page; null without one.
UISeaEvent* Sea() { return Dialog() ? Dialog()->SeaEvent() : nullptr; }

/// "flags 02 01 - - -": each flag's icon number, "-" for a hidden one.
std::string FlagsLine(const UISeaEvent& sea) {
    std::string line = "flags";
    for (const eng::Ref<eng::Image>& flag : sea.Flags()) {
        const auto* helper = flag && Shown(flag.get()) ? flag->GetComponent<ImageRefHelper>() : nullptr;
        const std::string name = helper ? helper->ResName() : std::string();
        line += " " + (name.size() >= 2 ? name.substr(name.size() - 2) : std::string("-"));
    }
    return line;
}

/// "bombs 12, coins 2001, price 2": the sea page's counts.
std::string CountsLine(const UISeaEvent& sea) {
    return "bombs " + RoadSteps::TextOf(sea.BombCountText()) + ", coins " + RoadSteps::TextOf(sea.MedalCountText()) +
           ", price " + RoadSteps::TextOf(sea.PriceText()) + ", shop dot " + (Shown(sea.ShopDot()) ? "on" : "off");
}

/// The first sign-in day whose claim button shows, while its task waits for the claim; null without one.
const eng::SceneObject* DayToClaim() {
    UISignEvent* page = Dialog() ? Dialog()->SignEvent() : nullptr;
    for (size_t i = 0; page && i < page->NormalTasks().size(); ++i) {
        const UISignItem* item = page->NormalTasks()[i].get();
        const TaskItemPtr task = item && item->Group() ? item->Group()->CurShowTask() : nullptr;
        if (task && task->CurState() == kClaimable && Shown(item->GotButton())) {
            return &item->GotButton()->GameObject();
        }
    }
    return nullptr;
}

/// The row of the running gift on the gift page, once shown; null before.
const UINationalDayGiftItem* GiftRow() {
    UINationalDayGiftCom* page = Dialog() ? Dialog()->GiftPage() : nullptr;
    const UINationalDayGiftItem* row = nullptr;
    for (size_t i = 0; page && i < page->Rows().size(); ++i) {
        const auto& r = page->Rows()[i];
        if (r && Shown(r.get()) && r->ShopData() && r->ShopData()->id == kGift) {
            row = r.get();
        }
    }
    return row;
}

/// "gift tab N: TITLE, ...": the gift page's selected tab and the titles of its shown rows.
std::string GiftTabLine() {
    const UINationalDayGiftCom* page = Dialog() ? Dialog()->GiftPage() : nullptr;
    if (!page) {
        return "no gift page";
    }
    std::string titles;
    for (const auto& r : page->Rows()) {
        if (r && Shown(r.get())) {
            titles += (titles.empty() ? "" : ", ") + RoadSteps::TextOf(r->_txtTitle.get());
        }
    }
    // The page counts its tabs from 1.
    return "gift tab " + std::to_string(page->CurShowIndex() - 1) + ": " + (titles.empty() ? "no rows" : titles);
}

/// Presses the gift page's own tab `index` and waits for its rows.
RoadStep GiftTab(int32_t index) {
    using namespace road;
    return [index](RoadSteps& s) {
        return s.Go({
            Press("UIFestivalDialog/UINationalDayGift/goTabs/Tab" + std::to_string(index)),
            Wait(
                [index] {
                    return Dialog() && Dialog()->GiftPage() && Dialog()->GiftPage()->CurShowIndex() == index + 1;
                },
                "gift tab " + std::to_string(index)),
            Line(GiftTabLine),
        });
    };
}

/// "COMMAND -> code N" of the last answer to `command`.
RoadStep Answer(std::string command) {
    return [command = std::move(command)](RoadSteps& s) {
        s.Say(command + " -> code " + s.frames.LastCode(command));
        return true;
    };
}

/// "sea: flags ...; N target rewards; bombs ...": the sea page as it shows.
std::string SeaLine() {
    return "sea: " + FlagsLine(*Sea()) + "; " + std::to_string(Sea()->RewardList().size()) + " target rewards; " +
           CountsLine(*Sea());
}

/// Claims the first sign-in day whose claim button shows.
RoadStep ClaimDay() {
    using namespace road;
    return [](RoadSteps& s) {
        return s.Go({
            Press(DayToClaim, "day to claim"),
            Request(kClaim),
            Wait([&s] { return s.frames.Answered(kClaim); }, std::string(kClaim) + " reply"),
            Answer(kClaim),
        });
    };
}

/// Buys the running gift after its confirmation.
RoadStep BuyGift() {
    using namespace road;
    return [](RoadSteps& s) {
        return s.Go({
            Tab(kGiftTab),
            Wait([] { return GiftRow() != nullptr; }, "gift rows"),
            // The page's second tab shows its own rows; the first shows the running gift again.
            GiftTab(1),
            GiftTab(0),
            Wait([] { return GiftRow() != nullptr; }, "gift rows"),
            Press([] { return GiftRow()->BuyButton() ? &GiftRow()->BuyButton()->GameObject() : nullptr; },
                  "gift's buy button"),
            Opened("UIPopupDialog"),
            Press("UIPopupDialog/btn0"),
            Request(kBuy),
            Wait([&s] { return s.frames.Answered(kBuy); }, std::string(kBuy) + " reply"),
            Answer(kBuy),
        });
    };
}

/// One single bombardment on the sea page: its reply, the flags after the animation, the target rewards' dialog
/// and what its close fetches.
RoadStep Bombard() {
    using namespace road;
    return [](RoadSteps& s) {
        size_t asked = 0;
        return s.Go({
            Tab(kSeaTab),
            Wait([&s] { return Sea() && s.frames.Answered(kTargets) && !Sea()->RewardList().empty(); },
                 "target rewards"),
            PrintSent(kTargets),
            Line(SeaLine),
            Press([] { return Sea()->ActionButton() ? &Sea()->ActionButton()->GameObject() : nullptr; },
                  "bombard button"),
            Request(kOccupy),
            Wait([&s] { return s.frames.Answered(kOccupy) && !UIPopupTips::tips().empty(); },
                 std::string(kOccupy) + " reply"),
            Line([&s] {
                return std::string(kOccupy) + " type " + s.frames.RequestMember(kOccupy, "type") + " -> code " +
                       s.frames.LastCode(kOccupy) + ", rewards: " + UIPopupTips::tips();
            }),
            Wait([] { return !Shown(Sea()->TouchMask()); }, "end of the bombardment"),
            Line([] { return "after the bombardment: " + FlagsLine(*Sea()) + "; " + CountsLine(*Sea()); }),
            Opened("UIFestivalRewardDialog"),
            Line([] {
                const UIFestivalRewardDialog* rewards = RoadSteps::Dialog<UIFestivalRewardDialog>();
                return "target rewards reached: " + std::to_string(rewards ? rewards->Icons().size() : 0);
            }),
            [&asked](RoadSteps& r) {
                asked = r.Sent(kTargets);
                return true;
            },
            Press("UIFestivalRewardDialog/btnClose"),
            Wait([&] { return s.Sent(kTargets) > asked && s.frames.Answered(kTargets); },
                 std::string(kTargets) + " again"),
            PrintSent(kTargets),
            Line([] {
                return "after the rewards: " + FlagsLine(*Sea()) + "; " + std::to_string(Sea()->RewardList().size()) +
                       " target rewards";
            }),
        });
    };
}

}  // namespace

int FestivalRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "festival");
    return steps.Run({
        Wait(
            [] {
                return UIHallMain::Instance() && UIHallMain::Instance()->IsShow() &&
                       Shown(UIHallMain::Instance()->BtnFestival());
            },
            "festival button"),
        Press("btnFestival"),
        Opened("UIFestivalDialog"),
        Wait([] { return Dialog() && Dialog()->Tabs().Tabs().size() == UIFestivalDialog::kTabs; }, "festival tabs"),
        Line(TabsLine),
        ClaimDay(),
        BuyGift(),
        Bombard(),
        Press("UIFestivalDialog/btnClose"),
        Wait([] { return Dialog() == nullptr; }, "closed festival dialog"),
        Say("festival dialog closed"),
    });
}

}  // namespace wendle::app
