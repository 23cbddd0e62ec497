// The hero development road: the altar opened from its building, the first fixture hero's card, its details' upgrade
// button and the level-up dialog's first row's use button with the overshoot question answered yes, then the
// details' rank-up button and the rank-up dialog's button, then the equipment dialog (by name) and its
// one-tap wear and take-off-all; each request and reply is printed with what it changed, and the rank-up's success
// message with its style.
#include "HeroDevRoad.h"

#include <algorithm>
#include <any>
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
#include "ui/framework/CUIManager.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIContex.h"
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

void Print(const std::string& line) { RoadSteps::PrintLine("hero-dev", line); }

std::string TextOf(const eng::Text* t) { return RoadSteps::TextOf(t); }

std::shared_ptr<HeroData> Hero() { return HeroMgr::Instance()->GetHeroData(HeroDevRoad::kHero); }

/// Waits for the next reply of `command` after `before` of them, prints the request and the reply with what
/// `change` says it changed.
bool Answer(RoadSteps& road, const std::string& command, size_t before, const std::function<std::string()>& change) {
    if (!road.Wait([&] { return road.frames.replies[command].size() > before; }, command + " reply")) {
        return false;
    }
    road.PrintSent(command);
    // The hero's push comes before the reply, so the reply finds the hero changed.
    Print("<- " + command + " code " + RoadFrames::CodeOf(road.frames.replies[command].back()) + " " + change());
    return true;
}

/// The shown or waiting message in `style` that reads `text`.
bool MessageShown(const std::string& text, EMessageTipsStyle style) {
    const auto messages = RoadSteps::Messages();
    return std::find(messages.begin(), messages.end(), std::pair{text, static_cast<int32_t>(style)}) != messages.end();
}

int LevelUp(RoadSteps& road) {
    // The player opens the altar from its building, the hero's details from its card, and presses the upgrade.
    if (!HeroUiRoad::OpenAltar(road) || !HeroUiRoad::OpenHeroDetails(road, HeroDevRoad::kHero) ||
        !road.Press("UIHeroDetails/btnUpgrade") ||
        !road.Wait([] { return RoadSteps::Dialog<UIHeroLevelUp>() != nullptr; }, "level-up dialog")) {
        return 1;
    }
    // Both stay while the road waits on the server, unless an answer closes the dialog.
    const eng::Ref<UIHeroLevelUp> dialog(RoadSteps::Dialog<UIHeroLevelUp>());
    Print("level-up: " + TextOf(dialog->_txtName.get()) + ", " + TextOf(dialog->_txtLevel.get()) + ", experience " +
          TextOf(dialog->_txtExp.get()) + ", " + std::to_string(dialog->Rows().size()) + " item rows");
    const eng::Ref<UIHeroExpPropItem> first(dialog->Rows().empty() ? nullptr : dialog->Rows().front().get());
    if (!first || !first->_btnUse || eng::UiPresser::Find(kFirstUse) != &first->_btnUse->GameObject()) {
        Print("no first item row");
        return 1;
    }
    Print("first row: " + TextOf(first->_txtName.get()) + " " + TextOf(first->_txtCount.get()) + " " +
          TextOf(first->_txtDesc.get()));
    const int64_t level = Hero() ? Hero()->Level() : 0;
    const size_t replies = road.frames.replies[kLevelUp].size();
    if (!road.Press(kFirstUse)) {
        return 1;
    }
    // The item brings more than the star's cap takes: the dialog asks first.
    const auto asked = [] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); };
    if (!road.Wait(asked, "overshoot question")) {
        return 1;
    }
    Print("asked: " + TextOf(UIPopupDialog::Instance()->txtDesc));
    if (!road.Press("UIPopupDialog/btn1") || !Answer(road, kLevelUp, replies, [level] {
            return "level " + std::to_string(level) + " -> " + std::to_string(Hero() ? Hero()->Level() : 0);
        })) {
        return 1;
    }
    if (!road.Wait([&] { return !dialog || !dialog->IsSendMsg(); }, "level-up answer")) {
        return 1;
    }
    if (!dialog || !first) {
        Print("the level-up dialog closed on its answer");
        return 1;
    }
    Print("level-up: " + TextOf(dialog->_txtLevel.get()) + ", experience " + TextOf(dialog->_txtExp.get()) +
          ", first row " + TextOf(first->_txtCount.get()) + (first->_btnUse->interactable() ? "" : " (not usable)"));
    return road.Press("UIHeroLevelUp/btnClose") &&
                   road.Wait([] { return RoadSteps::Dialog<UIHeroLevelUp>() == nullptr; }, "level-up closed")
               ? 0
               : 1;
}

int RankUp(RoadSteps& road) {
    // Back on the hero's details, now at its star's cap: the rank-up button.
    if (!road.Wait([] { return RoadSteps::Dialog<UIHeroDetails>() != nullptr; }, "hero details again") ||
        !road.Press("UIHeroDetails/btnUp") ||
        !road.Wait([] { return RoadSteps::Dialog<UIHeroRankUp>() != nullptr; }, "rank-up dialog")) {
        return 1;
    }
    const UIHeroRankUp& dialog = *RoadSteps::Dialog<UIHeroRankUp>();
    Print("rank-up: coins " + TextOf(dialog._txtCostCoin.get()) + " " + TextOf(dialog._txtHasCoin.get()) + ", honour " +
          TextOf(dialog._txtCostHonor.get()) + " " + TextOf(dialog._txtHasHonor.get()));
    const int32_t star = Hero() ? Hero()->Star() : 0;
    const size_t replies = road.frames.replies[kRankUp].size();
    if (!road.Press("UIHeroRankUp/btnRankUp") || !Answer(road, kRankUp, replies, [star] {
            return "star " + std::to_string(star) + " -> " + std::to_string(Hero() ? Hero()->Star() : 0);
        })) {
        return 1;
    }
    const std::string message = Localization::GetText("medal_text_27");
    if (!road.Wait([] { return RoadSteps::Dialog<UIHeroRankUp>() == nullptr; }, "rank-up closed") ||
        !road.Wait([&] { return MessageShown(message, EMessageTipsStyle::AWARD); }, "rank-up message")) {
        return 1;
    }
    Print("message " + message + " in style " + std::to_string(static_cast<int>(EMessageTipsStyle::AWARD)));
    return 0;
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
bool PressAndAnswer(RoadSteps& road, const std::string& button, const std::string& command, size_t count) {
    const size_t before = road.frames.replies[command].size();
    if (!road.Press("UIHeroEquip/" + button)) {
        return false;
    }
    if (!road.Wait([&] { return road.frames.replies[command].size() >= before + count; }, command + " replies")) {
        return false;
    }
    road.PrintSent(command);
    const std::vector<std::string>& replies = road.frames.replies[command];
    for (size_t i = before; i < replies.size(); ++i) {
        Print("<- " + command + " code " + RoadFrames::CodeOf(replies[i]));
    }
    return true;
}

int Equipment(RoadSteps& road, CUIManager& ui) {
    // As the function jump opens it: by name, with the hero as the first argument.
    auto context = std::make_shared<UIContex>();
    context->args.emplace_back(Hero());
    ui.OpenUI("UIHeroEquip", context, true);
    if (!road.Wait([] { return RoadSteps::Dialog<UIHeroEquip>() != nullptr; }, "equipment dialog")) {
        return 1;
    }
    const eng::Ref<UIHeroEquip> dialog(RoadSteps::Dialog<UIHeroEquip>());
    Print("equipment: worn " + WornOf(*dialog));
    // One-tap wear sends one request per part a better free piece fits; take-off sends one per worn piece.
    if (!PressAndAnswer(road, "btnWear", kWear, 1) ||
        !road.Wait([&] { return dialog && WornOf(*dialog) == "3001 3002 - -"; }, "worn pieces")) {
        return 1;
    }
    Print("equipment: worn " + WornOf(*dialog));
    if (!PressAndAnswer(road, "btnUnload", kUnload, 2) ||
        !road.Wait([&] { return dialog && WornOf(*dialog) == "- - - -"; }, "taken off")) {
        return 1;
    }
    Print("equipment: worn " + WornOf(*dialog));
    return road.Press("UIHeroEquip/btnClose") &&
                   road.Wait([] { return RoadSteps::Dialog<UIHeroEquip>() == nullptr; }, "equipment closed")
               ? 0
               : 1;
}

}  // namespace

int HeroDevRoad::Run(eng::Engine& engine) {
    CUIManager* ui = CUIManager::Current();
    if (!ui) {
        Print("no dialog manager");
        return 1;
    }
    RoadSteps road(engine, kStepSeconds, Print);
    if (!Hero()) {
        Print("no hero " + std::to_string(kHero));
        return 1;
    }
    if (LevelUp(road) != 0 || RankUp(road) != 0 || Equipment(road, *ui) != 0) {
        return 1;
    }
    Print("done");
    return 0;
}

}  // namespace wendle::app
