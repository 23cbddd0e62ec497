// The treasure-hunt road: the hall's dig button opens the board, a cell without a wish opens the wish choice, the
// first treasure is saved with its push, a cell is dug with its push and reward, and closing the board redraws the
// hall's button.
#include "TreasureHuntRoad.h"

#include <string>

#include "activities/ActivityMgr.h"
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
#include "RoadSteps.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/UIResItem.h"

namespace wendle::app {
namespace {

constexpr const char* kSave = "game.saveWishTreasure";
constexpr const char* kHunt = "game.huntTreasure";

void Print(const std::string& line) { RoadSteps::PrintLine("treasure-hunt", line); }

bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveInHierarchy(); }

UIShovelDialog* Board() { return RoadSteps::Dialog<UIShovelDialog>(); }
UIShovelChoiceDialog* Choice() { return RoadSteps::Dialog<UIShovelChoiceDialog>(); }

template <class C>
C* Widget(CGameUI& dialog, const char* name) {
    UILink* link = dialog.GameObject().GetComponent<UILink>();
    return link ? link->Get<C>(name) : nullptr;
}

/// Whether every request of `command` sent so far was answered.
bool Answered(const RoadFrames& frames, const std::string& command) {
    const auto it = frames.replies.find(command);
    return frames.Sent(command) > 0 && it != frames.replies.end() && it->second.size() >= frames.Sent(command);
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
        const eng::Button* soil = ref ? ref->_btnSoil.get() : nullptr;
        const eng::Image* img = soil ? soil->GameObject().GetComponent<eng::Image>() : nullptr;
        if (img && soil->GameObject().ActiveInHierarchy() && !img->sprite()) {
            return false;
        }
    }
    return true;
}

/// "board: "Depth 1", "Rich layer in 1"; cells: 1 soil, 2 item 10002, ...; wish 1 item 10001; shovels 3; auto
/// ui_kd_bt_zdwk_s".
std::string BoardLine(UIShovelDialog& board) {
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
        if (Shown(cell->_propItem.get()) && cell->Data()) {
            cells += " item " + std::to_string(cell->Data()->Reward().id);
        } else {
            cells += " " + Picture(cell->_btnSoil.get());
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
    line += "; shovels " + RoadSteps::TextOf(counter ? counter->_txtNumber.get() : nullptr);
    line += "; auto " + Picture(Widget<eng::Button>(board, "btnAuto"));
    return line;
}

/// "wish -> choice: "Choose a wish", 2 treasures, framed 1".
std::string ChoiceLine(UIShovelChoiceDialog& choice) {
    int32_t framed = 0;
    for (const auto& ref : choice.Items()) {
        const UIShovelChoiceItem* item = ref.get();
        if (item && Shown(item->_btnMask.get())) {
            framed = item->Index();
        }
    }
    return "wish -> choice: \"" + RoadSteps::TextOf(Widget<eng::Text>(choice, "txtTitle")) + "\", " +
           std::to_string(choice.Items().size()) + " treasures, framed " + std::to_string(framed);
}

/// "hall: dig shown, dot on".
std::string HallLine() {
    UIHallMain* hall = UIHallMain::Instance();
    const bool dig = hall && hall->_btnShovel && hall->_btnShovel->GameObject().ActiveInHierarchy();
    const bool dot = hall && hall->_imgShovelRed && hall->_imgShovelRed->GameObject().ActiveInHierarchy();
    return std::string("hall: dig ") + (dig ? "shown" : "hidden") + ", dot " + (dot ? "on" : "off");
}

}  // namespace

int TreasureHuntRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, Print);
    RoadFrames& frames = steps.frames;

    // The hall shows its dig button once the activity configs say the treasure hunt is open.
    if (!steps.Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen") ||
        !steps.Wait([] { return ActivityMgr::Instance()->IsActivityTypeOpen(UIShovelDialog::kActivityType); },
                    "treasure hunt config") ||
        !steps.Wait(
            [] {
                return UIHallMain::Instance()->_btnShovel &&
                       UIHallMain::Instance()->_btnShovel->GameObject().ActiveInHierarchy();
            },
            "dig button")) {
        return 1;
    }
    Print(HallLine());
    if (!steps.Press("UIHallMain/btnShovel") || !steps.Wait([] { return Board() != nullptr; }, "treasure board")) {
        return 1;
    }
    Print(BoardLine(*Board()));

    // The soil pictures size their cells when they arrive: a press before that would be released beside the cell.
    if (!steps.Wait(SoilPicturesIn, "soil pictures")) {
        return 1;
    }
    // No wish yet: the cell opens the wish choice instead of digging; its first treasure is preselected.
    if (!steps.Press("UIShovelDialog/goBoardLayout/Soil1/_btnSoil") ||
        !steps.Wait([] { return Choice() != nullptr; }, "wish choice")) {
        return 1;
    }
    Print(ChoiceLine(*Choice()));
    if (!steps.Press("UIShovelChoiceDialog/btnConfirm") || !steps.Request(kSave) ||
        !steps.Wait([&] { return Answered(frames, kSave); }, kSave + std::string(" reply"))) {
        return 1;
    }
    Print(std::string(kSave) + " " + std::to_string(ShovelMgr::Instance()->ClickingWish()) + " -> code " +
          RoadFrames::CodeOf(frames.replies[kSave].back()));
    if (!steps.Wait([] { return Choice() == nullptr && Board() && ShovelMgr::Instance()->GetWishID() != 0; },
                    "saved wish")) {
        return 1;
    }
    Print(BoardLine(*Board()));

    // With the wish saved and shovels in the bag, the second cell is dug; the push redraws it with its reward.
    if (!steps.Wait(SoilPicturesIn, "soil pictures") || !steps.Press("UIShovelDialog/goBoardLayout/Soil2/_btnSoil") ||
        !steps.Request(kHunt) || !steps.Wait([&] { return Answered(frames, kHunt); }, kHunt + std::string(" reply"))) {
        return 1;
    }
    Print(std::string(kHunt) + " 2 -> " + std::to_string(RewardsOf(frames, kHunt)) + " rewards");
    if (!steps.Wait(
            [] {
                UIShovelDialog* board = Board();
                return board && board->SoilList().size() > 1 && board->SoilList()[1] &&
                       Shown(board->SoilList()[1]->_propItem.get());
            },
            "dug cell")) {
        return 1;
    }
    Print(BoardLine(*Board()));
    return 0;
}

}  // namespace wendle::app
