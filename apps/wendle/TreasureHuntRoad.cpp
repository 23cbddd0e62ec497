// The treasure-hunt road: the hall's dig button opens the board, a cell without a wish opens the wish choice, the
// first treasure is saved with its push, a cell is dug with its push and reward, and closing the board redraws the
// hall's button. Before that, the hall's two operation buttons are printed, the rescue operation's dialog is opened
// from its button and its final reward claimed: refused once, then granted, which hides the button.
#include <algorithm>
#include <string>
#include <vector>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/newbie_operation/OperationRescueBeautyBtn.h"
#include "activities/ui/events/newbie_operation/UIOperationRescueBeauty.h"
#include "activities/ui/events/treasure_hunt/UIShovelChoiceDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelChoiceItem.h"
#include "activities/ui/events/treasure_hunt/UIShovelDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelSoilItem.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hall/UIHallMain.h"
#include "player/ShovelMgr.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/UIResItem.h"

namespace wendle::app {
namespace {

constexpr const char* kSave = "game.saveWishTreasure";
constexpr const char* kHunt = "game.huntTreasure";
constexpr const char* kClaim = "game.receiveQuestReward";

UIShovelDialog* Board() { return RoadSteps::Dialog<UIShovelDialog>(); }
UIShovelChoiceDialog* Choice() { return RoadSteps::Dialog<UIShovelChoiceDialog>(); }
UIOperationRescueBeauty* Rescue() { return RoadSteps::Dialog<UIOperationRescueBeauty>(); }

template <class C>
C* Widget(CGameUI& dialog, const char* name) {
    UILink* link = dialog.GameObject().GetComponent<UILink>();
    return link ? link->Get<C>(name) : nullptr;
}

/// The count of members `"type":` in the last reply of `command`: the rewards it lists.
size_t RewardsOf(const RoadFrames& frames, const std::string& command) {
    const auto it = frames.replies.find(command);
    if (it == frames.replies.end() || it->second.empty()) {
        return 0;
    }
    const std::string& reply = it->second.back();
    size_t n = 0;
    for (size_t at = reply.find("\"type\":"); at != std::string::npos; at = reply.find("\"type\":", at + 1)) {
        ++n;
    }
    return n;
}

/// The picture a button's image was given, without its folder.
std::string Picture(const eng::Component* c) {
    const auto* img = c ? c->GameObject().GetComponent<eng::Image>() : nullptr;
    const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
    const std::string name = helper ? helper->ResName() : "";
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

/// Whether every covered cell shows its soil picture (each sizes its cell to the picture once it arrives).
bool SoilPicturesIn() {
    for (const auto& ref : Board()->SoilList()) {
        const eng::Button* soil = ref ? ref->BtnSoil() : nullptr;
        const eng::Image* img = soil ? soil->GameObject().GetComponent<eng::Image>() : nullptr;
        if (img && soil->GameObject().ActiveInHierarchy() && !img->sprite()) {
            return false;
        }
    }
    return true;
}

/// "board: "Depth 1", "Rich layer in 1"; cells: 1 soil, 2 item 10002, ...; wish 1 item 10001; shovels 3; auto
/// ui_kd_bt_zdwk_s", of the board on show.
std::string BoardLine() {
    UIShovelDialog* shown = Board();
    if (!shown) {
        return "board: not shown";
    }
    UIShovelDialog& board = *shown;
    std::string line = "board: \"" + RoadSteps::TextOf(Widget<eng::Text>(board, "txtDeep")) + "\"";
    if (const eng::Text* next = Widget<eng::Text>(board, "txtNextDeep"); Shown(next)) {
        line += ", \"" + RoadSteps::TextOf(next) + "\"";
    }
    std::string cells;
    for (const auto& ref : board.SoilList()) {
        const UIShovelSoilItem* cell = ref.get();
        if (!Shown(cell)) {
            continue;
        }
        cells += (cells.empty() ? "" : ", ") + std::to_string(cell->Index());
        if (Shown(cell->PropItem()) && cell->Data()) {
            cells += " item " + std::to_string(cell->Data()->Reward().id);
        } else {
            cells += " " + Picture(cell->BtnSoil());
        }
    }
    line += "; cells: " + cells;
    const int64_t wish = ShovelMgr::Instance()->GetWishID();
    const UIPropItem* wishIcon = Widget<UIPropItem>(board, "goWishItem");
    line += "; wish ";
    if (wish == 0) {
        line += "none";
    } else {
        line += std::to_string(wish);
        const auto row = ShovelMgr::Instance()->GetConfig();
        if (Shown(wishIcon) && row && wish <= static_cast<int64_t>(row->wishTreasure.size())) {
            line += " item " + std::to_string(row->wishTreasure[static_cast<size_t>(wish - 1)].id);
        }
    }
    const UIResItem* counter = Widget<UIResItem>(board, "UIResItem");
    line += "; shovels " + RoadSteps::TextOf(counter ? counter->NumberText() : nullptr);
    line += "; auto " + Picture(Widget<eng::Button>(board, "btnAuto"));
    return line;
}

/// "wish -> choice: "Choose a wish", 2 treasures, framed 1", of the choice on show.
std::string ChoiceLine() {
    UIShovelChoiceDialog* shown = Choice();
    if (!shown) {
        return "wish -> choice: not shown";
    }
    UIShovelChoiceDialog& choice = *shown;
    int32_t framed = 0;
    for (const auto& ref : choice.Items()) {
        const UIShovelChoiceItem* item = ref.get();
        if (item && Shown(item->BtnMask())) {
            framed = item->Index();
        }
    }
    return "wish -> choice: \"" + RoadSteps::TextOf(Widget<eng::Text>(choice, "txtTitle")) + "\", " +
           std::to_string(choice.Items().size()) + " treasures, framed " + std::to_string(framed);
}

/// "hall: dig shown, dot on".
std::string HallLine() {
    UIHallMain* hall = UIHallMain::Instance();
    const bool dig = hall && hall->BtnShovel() && hall->BtnShovel()->GameObject().ActiveInHierarchy();
    const bool dot = hall && hall->ImgShovelRed() && hall->ImgShovelRed()->GameObject().ActiveInHierarchy();
    return std::string("hall: dig ") + (dig ? "shown" : "hidden") + ", dot " + (dot ? "on" : "off");
}

/// A running countdown ("23:59:41") with its seconds masked ("23:59:--"): they move with the machine's speed, and
/// a road prints the same on every run. Other texts stay as they are.
std::string ClockToTheMinute(std::string text) {
    const bool clock = text.size() == 8 && text[2] == ':' && text[5] == ':' &&
                       std::all_of(text.begin(), text.end(), [](char c) { return c == ':' || (c >= '0' && c <= '9'); });
    if (clock) {
        text.replace(6, 2, "--");
    }
    return text;
}

/// "shown, "Rescue now", dot on": whether the button shows, the texts shown on it and its red dot ("imgRed").
std::string ButtonLine(const eng::Component* button) {
    if (!Shown(button)) {
        return "hidden";
    }
    std::string line = "shown";
    std::vector<eng::Text*> texts;
    button->GameObject().GetComponentsInChildren<eng::Text>(texts);
    for (const eng::Text* text : texts) {
        if (Shown(text) && text->GameObject().name() != "Text") {  // not the button's own label
            line += ", \"" + ClockToTheMinute(RoadSteps::TextOf(text)) + "\"";
        }
    }
    if (const eng::SceneObject* dot = button->GameObject().FindChild("imgRed")) {
        line += std::string(", dot ") + (dot->ActiveInHierarchy() ? "on" : "off");
    }
    return line;
}

/// "operations: rescue shown, "Rescue now", dot on; defend target shown".
std::string OperationsLine() {
    UIHallMain* hall = UIHallMain::Instance();
    return "operations: rescue " + ButtonLine(hall ? hall->BtnOperationRescueBeauty() : nullptr) + "; defend target " +
           ButtonLine(hall ? hall->BtnOperationDefendTarget() : nullptr);
}

/// "rescue -> dialog: "Win 1 battle, ..."; time 00:00:00; done 4 of 4; rescue ready", of the dialog on show.
std::string RescueLine() {
    UIOperationRescueBeauty* shown = Rescue();
    if (!shown) {
        return "rescue -> dialog: not shown";
    }
    const UIOperationRescueBeauty& dialog = *shown;
    int done = 0;
    for (const auto& cell : dialog.ObjList()) {
        const eng::SceneObject* num = cell ? cell->FindChild("txtNum") : nullptr;
        done += num && num->ActiveInHierarchy() ? 1 : 0;
    }
    return "rescue -> dialog: \"" + RoadSteps::TextOf(dialog.TxtTaskDes()) + "\"; time " +
           RoadSteps::TextOf(dialog.TxtTimeH()) + ":" + RoadSteps::TextOf(dialog.TxtTimeM()) + ":" +
           RoadSteps::TextOf(dialog.TxtTimeS()) + "; done " + std::to_string(done) + " of " +
           std::to_string(dialog.ObjList().size()) + "; " +
           (Shown(dialog.BtnRescue())   ? "rescue ready"
            : Shown(dialog.BtnBattle()) ? "battle"
                                        : "no button");
}

/// Claims the rescue's reward from its dialog once more; prints the request and the reply's code.
bool Claim(RoadSteps& s) {
    using namespace road;
    const size_t before = s.Sent(kClaim);
    return s.Go({
        Press("UIOperationRescueBeauty/btnRescue"),
        Wait([&s, before] { return s.Sent(kClaim) > before; }, kClaim),
        Wait([&s] { return s.frames.Answered(kClaim); }, kClaim + std::string(" reply")),
        PrintSent(kClaim),
        Line([&s] {
            return std::string(kClaim) + " " + std::to_string(OperationRescueBeautyBtn::UltimateTaskID) + " -> " +
                   s.Outcome(kClaim);
        }),
    });
}

/// Whether the hall shows its dig button.
bool DigShown() { return UIHallMain::Instance() && Shown(UIHallMain::Instance()->BtnShovel()); }

}  // namespace

int TreasureHuntRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "treasure-hunt");
    RoadFrames& frames = steps.frames;
    return steps.Run({
        // The hall shows its dig button once the activity configs say the treasure hunt is open.
        Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen"),
        Wait([] { return ActivityMgr::Instance()->IsActivityTypeOpen(UIShovelDialog::kActivityType); },
             "treasure hunt config"),
        Wait(DigShown, "dig button"),
        Line(HallLine),
        Wait([] { return UIHallMain::Instance()->BtnOperationRescueBeauty() != nullptr; }, "rescue button"),
        Line(OperationsLine),
        // The rescue's tasks are all done: its dialog offers the final reward, refused once and then granted.
        Press("UIHallMain/btnOperationRescueBeauty"),
        Wait([] { return Rescue() != nullptr; }, "rescue dialog"),
        Line(RescueLine),
        Claim,
        Wait([] { return Rescue() != nullptr; }, "rescue dialog kept"),
        Claim,
        Wait([] { return Rescue() == nullptr; }, "rescue dialog closed"),
        Line(OperationsLine),
        Press("UIHallMain/btnShovel"),
        Wait([] { return Board() != nullptr; }, "treasure board"),
        Line(BoardLine),
        // The soil pictures size their cells when they arrive: a press before that would be released beside the cell.
        Wait(SoilPicturesIn, "soil pictures"),
        // No wish yet: the cell opens the wish choice instead of digging; its first treasure is preselected.
        Press("UIShovelDialog/goBoardLayout/Soil1/_btnSoil"),
        Wait([] { return Choice() != nullptr; }, "wish choice"),
        Line(ChoiceLine),
        Press("UIShovelChoiceDialog/btnConfirm"),
        Request(kSave),
        Wait([&] { return frames.Answered(kSave); }, kSave + std::string(" reply")),
        Line([&] {
            return std::string(kSave) + " " + std::to_string(ShovelMgr::Instance()->ClickingWish()) + " -> code " +
                   frames.LastCode(kSave);
        }),
        Wait([] { return Choice() == nullptr && Board() && ShovelMgr::Instance()->GetWishID() != 0; }, "saved wish"),
        Line(BoardLine),
        // With the wish saved and shovels in the bag, the second cell is dug; the push redraws it with its reward.
        Wait(SoilPicturesIn, "soil pictures"),
        Press("UIShovelDialog/goBoardLayout/Soil2/_btnSoil"),
        Request(kHunt),
        Wait([&] { return frames.Answered(kHunt); }, kHunt + std::string(" reply")),
        Line([&] { return std::string(kHunt) + " 2 -> " + std::to_string(RewardsOf(frames, kHunt)) + " rewards"; }),
        Wait(
            [] {
                UIShovelDialog* board = Board();
                return board && board->SoilList().size() > 1 && board->SoilList()[1] &&
                       Shown(board->SoilList()[1]->PropItem());
            },
            "dug cell"),
        Line(BoardLine),
    });
}

}  // namespace wendle::app
