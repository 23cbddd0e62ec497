// The bandits road: the list, a summon with the first token and a join, pressed through the presser on real-time
// frames.
#include <string>

#include "battle/ui/modes/UIBanditAttackDialog.h"
#include "battle/ui/modes/UIBanditAttackOtherDialog.h"
#include "battle/ui/modes/UIBanditDialog.h"
#include "battle/ui/modes/UIBanditItem.h"
#include "engine/core/Engine.h"
#include "engine/core/PeerText.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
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

void Print(const std::string& line) { RoadSteps::PrintLine("bandits", line); }

/// The list as it stands, one line a bandit: its stage, summoner and fighters.
void PrintList(const UIBanditDialog& dlg) {
    for (const auto& b : dlg.Shown()) {
        Print("bandit " + std::to_string(b->source) + " stage " + std::to_string(b->stage) + " by " +
              (b->builder != 0 ? eng::PeerText(b->builderName) : std::string("the alliance")) + ", " +
              std::to_string(b->participants.size()) + " fought");
    }
}

}  // namespace

int BanditsRoad::Run(eng::Engine& engine) {
    CUIManager* ui = CUIManager::Current();
    if (!ui) {
        Print("no dialog manager");
        return 1;
    }
    RoadSteps steps(engine, kStepSeconds, Print);
    ui->OpenUI("UIBanditDialog");
    const auto list = [ui] { return ui->Get<UIBanditDialog>(); };
    if (!steps.Wait([&] { return list() && list()->IsShow() && !list()->Shown().empty(); })) {
        Print("the bandit list did not come");
        return 1;
    }
    PrintList(*list());

    // The first token, then the summon dialog's summon for the alliance.
    if (list()->Tabs().empty() || !steps.Press(list()->Tabs()[0]->GameObject().Path()) ||
        !steps.Press("UIBanditDialog/btnTake")) {
        return 1;
    }
    const auto summon = [ui] { return ui->Get<UIBanditAttackDialog>(); };
    if (!steps.Wait([&] { return summon() && summon()->IsShow(); })) {
        Print("the summon dialog did not open; tip \"" + eng::PeerText(UIPopupTips::tips()) + "\"");
        return 1;
    }
    Print("summon stage " + std::to_string(summon()->Bandit() ? summon()->Bandit()->stage : 0));
    const size_t before = list()->Shown().size();
    if (!steps.Press("UIBanditAttackDialog/btnAttack") || !steps.Request("game.buildBandit")) {
        return 1;
    }
    if (!steps.Wait([&] { return (!summon() || !summon()->IsShow()) && list()->Shown().size() > before; })) {
        Print("the summoned bandit did not reach the list");
        return 1;
    }
    PrintList(*list());

    // The first bandit of someone else: the list dragged to its row, the row's button, then the join dialog's
    // attack.
    const int64_t self = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    int32_t index = -1;
    for (size_t i = 0; i < list()->Shown().size() && index < 0; ++i) {
        if (list()->Shown()[i]->builder != self) {
            index = static_cast<int32_t>(i);
        }
    }
    ScrollViewFiller* svf = list()->_svfScrollView.get();
    if (index < 0 || !svf || !svf->ScrollView) {
        Print("no other bandit in the list");
        return 1;
    }
    // The list's viewport shows about one row: the player drags it up to the row.
    if (!steps.Drag(RoadSteps::PressPath(svf->ScrollView->GameObject()),
                    {0, (svf->CellSize + svf->CellSpace) * static_cast<float>(index)})) {
        return 1;
    }
    UIBanditItem* other = nullptr;
    steps.Wait([&] {
        for (const ScrollFillView& v : svf->ActiveItems) {
            auto* row = v.As<UIBanditItem>();
            if (row && row->Index() == index && row->Bandit() == list()->Shown()[static_cast<size_t>(index)]) {
                other = row;
            }
        }
        return other != nullptr;
    });
    if (!other) {
        Print("the row of bandit " + std::to_string(index) + " did not come into view");
        return 1;
    }
    Print("join bandit " + std::to_string(other->Bandit()->source));
    if (!other->_btnTake || !steps.Press(*other->_btnTake)) {
        return 1;
    }
    const auto join = [ui] { return ui->Get<UIBanditAttackOtherDialog>(); };
    if (!steps.Wait([&] { return join() && join()->IsShow(); })) {
        Print("the join dialog did not open");
        return 1;
    }
    if (!steps.Press("UIBanditAttackOtherDialog/btnAttack") || !steps.Request("game.enterBattle")) {
        return 1;
    }
    return 0;
}

}  // namespace wendle::app
