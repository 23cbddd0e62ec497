// The bandits road: the list, a summon with the first token and a join, pressed through the presser on real-time
// frames.
#include <string>

#include "battle/ui/modes/UIBanditAttackDialog.h"
#include "battle/ui/modes/UIBanditAttackOtherDialog.h"
#include "battle/ui/modes/UIBanditDialog.h"
#include "battle/ui/modes/UIBanditItem.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "hall/UIHallMain.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::app {
namespace {

UIBanditDialog* List() { return CUIManager::Current()->Get<UIBanditDialog>(); }
UIBanditAttackDialog* Summon() { return CUIManager::Current()->Get<UIBanditAttackDialog>(); }
UIBanditAttackOtherDialog* Join() { return CUIManager::Current()->Get<UIBanditAttackOtherDialog>(); }

/// The list as it stands, one line a bandit: its stage, summoner and fighters.
void PrintList(RoadSteps& s) {
    for (const auto& b : List()->Shown()) {
        s.Say("bandit " + std::to_string(b->source) + " stage " + std::to_string(b->stage) + " by " +
              (b->builder != 0 ? b->builderName : std::string("the alliance")) + ", " +
              std::to_string(b->participants.size()) + " fought");
    }
}

/// The place in the list of the first bandit someone else summoned, -1 without one.
int32_t FirstOther() {
    const int64_t self = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    for (size_t i = 0; i < List()->Shown().size(); ++i) {
        if (List()->Shown()[i]->builder != self) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

}  // namespace

int BanditsRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "bandits");
    size_t before = 0;
    int32_t index = -1;
    UIBanditItem* other = nullptr;
    return steps.Run({
        Check([] { return CUIManager::Current() != nullptr; }, "no dialog manager"),
        // The hall shows its bandit button once the alliance's bandits are known.
        Wait([] { return UIHallMain::Instance() && Shown(UIHallMain::Instance()->BtnBandit()); }, "bandit button"),
        Press("btnBandit"),
        Opened("UIBanditDialog"),
        Wait([] { return List() && List()->IsShow() && !List()->Shown().empty(); }, "bandit list"),
        Lines(PrintList),
        // The first token, then the summon dialog's summon for the alliance.
        Check([] { return !List()->Tabs().empty(); }, "no token tab"),
        [](RoadSteps& s) { return s.Press(List()->Tabs()[0]->GameObject().Path()); },
        Press("UIBanditDialog/btnTake"),
        [](RoadSteps& s) {
            if (s.Wait([] { return Summon() && Summon()->IsShow(); })) {
                return true;
            }
            s.Say("the summon dialog did not open; tip \"" + UIPopupTips::tips() + "\"");
            return false;
        },
        Line([] { return "summon stage " + std::to_string(Summon()->Bandit() ? Summon()->Bandit()->stage : 0); }),
        Do([&] { before = List()->Shown().size(); }),
        Press("UIBanditAttackDialog/btnAttack"),
        Request("game.buildBandit"),
        Wait([&] { return (!Summon() || !Summon()->IsShow()) && List()->Shown().size() > before; },
             "summoned bandit in the list"),
        Lines(PrintList),
        // The first bandit of someone else: the list dragged to its row, the row's button, then the join dialog's
        // attack.
        Do([&] { index = FirstOther(); }),
        Check([&] { return index >= 0 && List()->ScrollList() && List()->ScrollList()->ScrollView; },
              "no other bandit in the list"),
        // The list's viewport shows about one row: the player drags it up to the row.
        [&](RoadSteps& s) {
            const ScrollViewFiller* svf = List()->ScrollList();
            return s.Drag(RoadSteps::PressPath(svf->ScrollView->GameObject()),
                          {0, (svf->CellSize + svf->CellSpace) * static_cast<float>(index)});
        },
        Wait(
            [&] {
                for (const ScrollFillView& v : List()->ScrollList()->ActiveItems) {
                    auto* row = v.As<UIBanditItem>();
                    if (row && row->Index() == index && row->Bandit() == List()->Shown()[static_cast<size_t>(index)]) {
                        other = row;
                    }
                }
                return other != nullptr;
            },
            "row of the other bandit in view"),
        Line([&] { return "join bandit " + std::to_string(other->Bandit()->source); }),
        Press(
            [&]() -> const eng::SceneObject* {
                return other->TakeButton() ? &other->TakeButton()->GameObject() : nullptr;
            },
            "join button"),
        Wait([] { return Join() && Join()->IsShow(); }, "join dialog"),
        Press("UIBanditAttackOtherDialog/btnAttack"),
        Request("game.enterBattle"),
    });
}

}  // namespace wendle::app
