// The hero development road: the altar opened from its building, the first fixture hero's card, its details' upgrade
// button and the level-up dialog's first row's use button with the overshoot question answered yes, then the
// details' rank-up button and the rank-up dialog's button, then the equipment dialog from the details' equipment
// button and its one-tap wear and take-off-all; each request and reply is printed with what it changed, and the
// rank-up's success message with its style.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Life.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/details/UIHeroDetails.h"
#include "heroes/ui/eat/UIHeroExpPropItem.h"
#include "heroes/ui/equipment/UIHeroEquip.h"
#include "heroes/ui/equipment/UIHeroEquipPartData.h"
#include "heroes/ui/levelup/UIHeroLevelUp.h"
#include "heroes/ui/rankup/UIHeroRankUp.h"
#include "heroes/UIHeroBagItemData.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/widgets/KQButton.h"

namespace wendle::app {
namespace {

constexpr const char* kLevelUp = "game.upgradeHero";
constexpr const char* kRankUp = "game.upgradeStarHero";
constexpr const char* kWear = "game.equipItem";
constexpr const char* kUnload = "game.unEquipItem";
/// The first row's use button: the rows are copies of one template, in the dialog's order.
constexpr const char* kFirstUse = "UIHeroLevelUp/goContent/goExpItem(Clone)/_btnUse";

using T = RoadSteps;

std::shared_ptr<HeroData> Hero() { return HeroMgr::Instance()->GetHeroData(HeroDevRoad::kHero); }

/// Waits for the next reply of `command` after `before` of them (as they stand when the step is taken), prints the
/// request and the reply with what `change` says it changed.
RoadStep Answer(std::string command, const size_t& before, std::function<std::string()> change) {
    return [command = std::move(command), &before, change = std::move(change)](RoadSteps& s) {
        if (!s.Wait([&] { return s.frames.replies[command].size() > before; }, command + " reply")) {
            return false;
        }
        s.PrintSent(command);
        // The hero's push comes before the reply, so the reply finds the hero changed.
        s.Say("<- " + command + " code " + RoadFrames::CodeOf(s.frames.replies[command].back()) + " " + change());
        return true;
    };
}

/// The shown or waiting message in `style` that reads `text`.
bool MessageShown(const std::string& text, EMessageTipsStyle style) {
    const auto messages = RoadSteps::Messages();
    return std::find(messages.begin(), messages.end(), std::pair{text, static_cast<int32_t>(style)}) != messages.end();
}

bool LevelUp(RoadSteps& steps) {
    using namespace road;
    // Both stay while the road waits on the server, unless an answer closes the dialog.
    eng::Ref<UIHeroLevelUp> dialog;
    eng::Ref<UIHeroExpPropItem> first;
    int64_t level = 0;
    size_t replies = 0;
    // The item brings more than the star's cap takes: the dialog asks first.
    const auto asked = [] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); };
    return steps.Go({
        // The player opens the altar from its building, the hero's details from its card, and presses the upgrade.
        HeroUiRoad::OpenAltar,
        [](RoadSteps& s) { return HeroUiRoad::OpenHeroDetails(s, HeroDevRoad::kHero); },
        Press("UIHeroDetails/btnUpgrade"),
        Shown<UIHeroLevelUp>("level-up dialog"),
        Do([&] {
            dialog = RoadSteps::Dialog<UIHeroLevelUp>();
            first = dialog->Rows().empty() ? nullptr : dialog->Rows().front().get();
        }),
        Line([&] {
            return "level-up: " + T::TextOf(dialog->TxtName()) + ", " + T::TextOf(dialog->TxtLevel()) +
                   ", experience " + T::TextOf(dialog->TxtExp()) + ", " + std::to_string(dialog->Rows().size()) +
                   " item rows";
        }),
        Check(
            [&] {
                return first && first->BtnUse() && eng::UiPresser::Find(kFirstUse) == &first->BtnUse()->GameObject();
            },
            "no first item row"),
        Line([&] {
            return "first row: " + T::TextOf(first->TxtName()) + " " + T::TextOf(first->TxtCount()) + " " +
                   T::TextOf(first->TxtDesc());
        }),
        Do([&] {
            level = Hero() ? Hero()->Level() : 0;
            replies = steps.frames.replies[kLevelUp].size();
        }),
        Press(kFirstUse),
        Wait(asked, "overshoot question"),
        Line([] { return "asked: " + T::TextOf(UIPopupDialog::Instance()->txtDesc); }),
        Press("UIPopupDialog/btn1"),
        Answer(kLevelUp, replies,
               [&level] {
                   return "level " + std::to_string(level) + " -> " + std::to_string(Hero() ? Hero()->Level() : 0);
               }),
        Wait([&] { return !dialog || !dialog->IsSendMsg(); }, "level-up answer"),
        Check([&] { return dialog && first; }, "the level-up dialog closed on its answer"),
        Line([&] {
            return "level-up: " + T::TextOf(dialog->TxtLevel()) + ", experience " + T::TextOf(dialog->TxtExp()) +
                   ", first row " + T::TextOf(first->TxtCount()) +
                   (first->BtnUse()->interactable() ? "" : " (not usable)");
        }),
        Press("UIHeroLevelUp/btnClose"),
        Wait([] { return RoadSteps::Dialog<UIHeroLevelUp>() == nullptr; }, "level-up closed"),
    });
}

bool RankUp(RoadSteps& steps) {
    using namespace road;
    int32_t star = 0;
    size_t replies = 0;
    const std::string message = Localization::GetText("medal_text_27");
    return steps.Go({
        // Back on the hero's details, now at its star's cap: the rank-up button.
        Shown<UIHeroDetails>("hero details again"),
        Press("UIHeroDetails/btnUp"),
        Shown<UIHeroRankUp>("rank-up dialog"),
        Line([] {
            const UIHeroRankUp& dialog = *RoadSteps::Dialog<UIHeroRankUp>();
            return "rank-up: coins " + T::TextOf(dialog.TxtCostCoin()) + " " + T::TextOf(dialog.TxtHasCoin()) +
                   ", honour " + T::TextOf(dialog.TxtCostHonor()) + " " + T::TextOf(dialog.TxtHasHonor());
        }),
        Do([&] {
            star = Hero() ? Hero()->Star() : 0;
            replies = steps.frames.replies[kRankUp].size();
        }),
        Press("UIHeroRankUp/btnRankUp"),
        Answer(
            kRankUp, replies,
            [&star] { return "star " + std::to_string(star) + " -> " + std::to_string(Hero() ? Hero()->Star() : 0); }),
        Wait([] { return RoadSteps::Dialog<UIHeroRankUp>() == nullptr; }, "rank-up closed"),
        Wait([&] { return MessageShown(message, EMessageTipsStyle::AWARD); }, "rank-up message"),
        Say("message " + message + " in style " + std::to_string(static_cast<int>(EMessageTipsStyle::AWARD))),
    });
}

/// The pieces the hero wears, by part ("-" for an empty part).
std::string WornOf(const UIHeroEquip& dialog) {
    std::string out;
    for (const auto& [part, slot] : dialog.Slots()) {
        out += (out.empty() ? "" : " ") + (slot->equipData ? std::to_string(slot->equipData->ID) : std::string("-"));
    }
    return out;
}

/// Presses `button` and waits for `count` replies of `command`; prints the requests, each reply's code and what
/// the slots show then.
RoadStep PressAndAnswer(std::string button, std::string command, size_t count) {
    return [button = std::move(button), command = std::move(command), count](RoadSteps& s) {
        const size_t before = s.frames.replies[command].size();
        if (!s.Press("UIHeroEquip/" + button) ||
            !s.Wait([&] { return s.frames.replies[command].size() >= before + count; }, command + " replies")) {
            return false;
        }
        s.PrintSent(command);
        const std::vector<std::string>& replies = s.frames.replies[command];
        for (size_t i = before; i < replies.size(); ++i) {
            s.Say("<- " + command + " code " + RoadFrames::CodeOf(replies[i]));
        }
        return true;
    };
}

bool Equipment(RoadSteps& steps) {
    using namespace road;
    eng::Ref<UIHeroEquip> dialog;
    const auto worn = [&dialog] { return "equipment: worn " + WornOf(*dialog); };
    return steps.Go({
        // The details' equipment button jumps to the dialog with the hero as its argument.
        Press(HeroUiRoad::EquipmentButton, "equipment button"),
        Opened("UIHeroEquip"),
        Shown<UIHeroEquip>("equipment dialog"),
        Do([&dialog] { dialog = RoadSteps::Dialog<UIHeroEquip>(); }),
        Line(worn),
        // One-tap wear sends one request per part a better free piece fits; take-off sends one per worn piece.
        PressAndAnswer("btnWear", kWear, 1),
        Wait([&dialog] { return dialog && WornOf(*dialog) == "3001 3002 - -"; }, "worn pieces"),
        Line(worn),
        PressAndAnswer("btnUnload", kUnload, 2),
        Wait([&dialog] { return dialog && WornOf(*dialog) == "- - - -"; }, "taken off"),
        Line(worn),
        Press("UIHeroEquip/btnClose"),
        Wait([] { return RoadSteps::Dialog<UIHeroEquip>() == nullptr; }, "equipment closed"),
    });
}

}  // namespace

int HeroDevRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "hero-dev");
    return steps.Run({
        Check([] { return Hero() != nullptr; }, "no hero " + std::to_string(kHero)),
        LevelUp,
        RankUp,
        Equipment,
        Say("done"),
    });
}

}  // namespace wendle::app
