// The limited-store road: the store's dialog opens from its button on the hall's activity list, which dispatches its
// activity id, and it is pressed through the presser, so what is printed is what the dialog itself asks for, shows
// and sends.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/ActivityMgr.h"
#include "activities/ui/list/UIActiveCenter.h"
#include "activities/ui/list/UIActivityButton.h"
#include "activities/ui/stores/LimitPurchaseRow.h"
#include "activities/ui/stores/LimitStoreCore.h"
#include "activities/ui/stores/UILimitStoreDialog.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hall/UIHallMain.h"
#include "HallPopUps.h"
#include "HallRoad.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::app {
namespace {

constexpr const char* kGoods = "game.getShopConfig";
constexpr const char* kBuy = "game.shopPurchase";
constexpr int32_t kActivityList = 10303;  // the hall's activity list

/// The activity list's button of the limited store while it shows, else null.
const eng::SceneObject* StoreButton() {
    const UIActiveCenter* list = RoadSteps::Dialog<UIActiveCenter>();
    for (size_t i = 0; list && i < list->Buttons().size(); ++i) {
        const UIActivityButton* button = list->Buttons()[i].get();
        if (button && Shown(button) && button->ActivityID() == LimitStoreCore::kLimitStore && button->_btnActivity) {
            return &button->_btnActivity->GameObject();
        }
    }
    return nullptr;
}

UILimitStoreDialog* Store() { return RoadSteps::Dialog<UILimitStoreDialog>(); }

/// "tabs: Weekend deals shown, Closed deals hidden; selected 0", the store's tab buttons with their labels.
std::string TabsLine() {
    LimitStoreCore& core = Store()->Core();
    std::string out;
    for (const auto& ref : core.TabButtons()) {
        const eng::SceneObject* btn = ref.get();
        if (!btn) {
            continue;
        }
        const eng::Transform* label = btn->transform().Find("txtTab");
        const eng::Text* text = label ? label->GameObject().GetComponent<eng::Text>() : nullptr;
        out += (out.empty() ? "" : ", ") + RoadSteps::TextOf(text) + (btn->ActiveSelf() ? " shown" : " hidden");
    }
    return "tabs: " + out + "; selected " + std::to_string(core.IndexClicking());
}

/// The rows in the order the list shows them.
std::vector<LimitPurchaseRow*> RowsShown(LimitStoreCore& core) {
    std::vector<LimitPurchaseRow*> out;
    if (core.Rows().empty() || !core.Rows().front()) {
        return out;
    }
    const eng::Transform* parent = core.Rows().front()->transform().parent();
    for (size_t i = 0; parent && i < parent->ChildCount(); ++i) {
        auto* row = parent->GetChild(i)->GameObject().GetComponent<LimitPurchaseRow>();
        if (row && row->Config() && Shown(&row->GameObject())) {
            out.push_back(row);
        }
    }
    return out;
}

/// "row 101: state 0, bought 0/1, clock shown", a row's state, its quota text and what it shows over its price.
std::string RowLine(LimitPurchaseRow& row) {
    std::string line = "row " + std::to_string(row.Config()->id) + ": state " + std::to_string(row.CheckBuy(false)) +
                       ", " + RoadSteps::TextOf(row.CountText());
    if (const eng::Text* over = row.OverText(); over && Shown(&over->GameObject())) {
        line += ", " + RoadSteps::TextOf(over);
    }
    return line;
}

/// "game.getShopConfig group 601 -> 3 rows" and a line per row the store lists.
void PrintRows(RoadSteps& s) {
    const std::vector<LimitPurchaseRow*> rows = RowsShown(Store()->Core());
    const int32_t group = Store()->Core().ActivityConfigs().front().function.at(1);
    s.Say(std::string(kGoods) + " group " + std::to_string(group) + " -> " + std::to_string(rows.size()) + " rows");
    for (LimitPurchaseRow* row : rows) {
        s.Say(RowLine(*row));
    }
}

/// The confirmation's question: "title: description".
std::string QuestionLine() {
    UILink* question = UIPopupDialog::Instance()->GetComponent<UILink>();
    return "confirmation: " + RoadSteps::TextOf(question ? question->Get<eng::Text>("txtTitle") : nullptr) + ": " +
           RoadSteps::TextOf(question ? question->Get<eng::Text>("txtDesc") : nullptr);
}

}  // namespace

int LimitStoreRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "limited-store");
    RoadFrames& frames = steps.frames;
    int32_t bought = 0;
    std::string tipBefore;
    // The hall asks for the activity configs on showing, before the road watches; the store's tabs are made of them.
    return steps.Run({
        Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen"),
        Wait([] { return !ActivityMgr::Instance()->GetLimitStoreConfigs(LimitStoreCore::kLimitStore).empty(); },
             "limited store configs"),
        HallPopUps::Settle,
        // The hall's activity list shows one button for the limited offers, which opens the store.
        [](RoadSteps& s) { return HallRoad::PressFunction(s, kActivityList); },
        Opened("UIActiveCenter"),
        Press(StoreButton, "the limited store's button"),
        Opened("UILimitStoreDialog"),
        Request(kGoods),
        Line(TabsLine),
        Wait([&] { return frames.Answered(kGoods) && Store() && !Store()->Core().Rows().empty(); },
             kGoods + std::string(" rows")),
        Lines(PrintRows),
        // The first row is bought after the confirmation; the push that comes with the reply marks it bought.
        [&](RoadSteps&) {
            bought = RowsShown(Store()->Core()).front()->Config()->id;
            tipBefore = UIPopupTips::tips();
            return true;
        },
        // The first row the list shows is the first child of the rows' parent that is shown.
        Press("UILimitStoreDialog/scrollView/goContent/#0/_btnEmptyBuy"),
        Wait([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }, "purchase confirmation"),
        Line(QuestionLine),
        Press("UIPopupDialog/btn0"),
        Request(kBuy),
        Reply(kBuy),
        Wait([&] { return UIPopupTips::tips() != tipBefore; }, "purchase tip"),
        Line([] { return "tip: " + UIPopupTips::tips(); }),
        [&](RoadSteps& s) {
            for (LimitPurchaseRow* row : RowsShown(Store()->Core())) {
                if (row->Config()->id == bought) {
                    s.Say(RowLine(*row));
                }
            }
            return true;
        },
    });
}

}  // namespace wendle::app
