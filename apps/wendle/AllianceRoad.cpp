// The alliance road: the own alliance's donations reached from its city tab and the leave from the hall's head pop-up,
// pressed as a player presses them, with what the game sends, shows and holds printed.
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/city/UIAllianceCity.h"
#include "alliance/ui/city/UIAllianceContribute.h"
#include "alliance/ui/city/UIAllianceDonateRes.h"
#include "alliance/ui/UIAlliance.h"
#include "alliance/ui/UIAllianceInfo.h"
#include "AllianceEntry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UICommonSlider.h"

namespace wendle::app {
namespace {

// What the player is shown (tips and messages) and the exits the manager announces, as they come.
class ShownNotes : public CEventOwner {
public:
    ShownNotes() : lastTip_(UIPopupTips::tips()) {
        CEventManager::RegEventHandler<CEvent::AllianceUpdate>(
            this, [this](const EventSender&, const CEvent::AllianceUpdate& e) {
                if (e.type == CEvent::AllianceUpdate::eType::Exit) {
                    ++exits;
                }
            });
    }
    ~ShownNotes() { CEventManager::UnregEventHandler(this); }
    ShownNotes(const ShownNotes&) = delete;
    ShownNotes& operator=(const ShownNotes&) = delete;

    /// Prints on `steps` each tip and message that appeared since the last call.
    void PrintNew(const RoadSteps& steps) {
        if (const std::string& tip = UIPopupTips::tips(); tip != lastTip_) {
            lastTip_ = tip;
            steps.Say("tip \"" + tip + "\"");
        }
        for (const UIPopupMessage::Item& item : UIPopupMessage::AllMessages()) {
            if (item && messages_.insert(item).second) {
                steps.Say("message \"" + item->Msg + "\"");
            }
        }
    }

    /// The messages printed so far.
    [[nodiscard]] size_t messages() const { return messages_.size(); }

    int exits = 0;  ///< `AllianceUpdate{Exit}` seen

private:
    std::string lastTip_;
    std::set<UIPopupMessage::Item> messages_;  ///< held, so a freed message's address is never taken for a new one
};

}  // namespace

namespace {

/// The shown alliance dialog's information panel, or null.
UIAllianceInfo* Info() {
    UIAlliance* dialog = UIAlliance::Instance();
    return dialog && dialog->IsShow() ? dialog->InfoPanel() : nullptr;
}

/// The city tab's panel while it is shown, else null.
const UIAllianceCity* City() {
    const auto* city = TabPanel<UIAllianceCity>(Info(), UIAllianceInfo::InfoTabType::City);
    return Shown(city) ? city : nullptr;
}

/// The donation dialog's resource panel while it is shown, else null.
const UIAllianceDonateRes* Donations() {
    const UIAllianceContribute* dialog = RoadSteps::Dialog<UIAllianceContribute>();
    const UIAllianceDonateRes* panel = dialog ? dialog->PanelRes() : nullptr;
    return Shown(panel) ? panel : nullptr;
}

}  // namespace

int AllianceRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "alliance");
    AllianceMgr& mgr = *AllianceMgr::Instance();
    ShownNotes shown;
    // Waits for `done`, printing what is shown on the way.
    const auto awaitShown = [&](std::function<bool()> done, std::string what) {
        return Wait(
            [&steps, &shown, done = std::move(done)] {
                shown.PrintNew(steps);
                return done();
            },
            std::move(what));
    };
    const RoadStep record = Line([&] { return mgr.RecordLine(); });
    const auto give = [](const eng::Text* t) { return RoadSteps::TextOf(t, "0"); };
    return steps.Run({
        // The hall asks for the own alliance as it opens.
        awaitShown([&] { return mgr.GetAllianceInfo() != nullptr; }, "alliance record"),
        record,
        // The alliance dialog from the base's radio tower, and its city tab: a city its stock cannot run offers the
        // donations.
        OpenAllianceDialog,
        Wait([] { return Info() && !TabPath(*Info(), UIAllianceInfo::InfoTabType::City).empty(); }, "city tab"),
        [](RoadSteps& s) { return s.Press(TabPath(*Info(), UIAllianceInfo::InfoTabType::City)); },
        Wait([] { return City() != nullptr; }, "city panel"),
        Line([] {
            const UIAllianceCity& city = *City();
            return "city: stock " + RoadSteps::TextOf(city._txtAllRes.get()) + ", cost " +
                   RoadSteps::TextOf(city._txtCost.get()) + ", button \"" + RoadSteps::TextOf(city._txtBtn.get()) +
                   "\"";
        }),
        Press([]() -> const eng::SceneObject* { return City() ? &City()->_btnAction->GameObject() : nullptr; },
              "city button"),
        Wait([] { return Donations() != nullptr; }, "resource donations"),
        // The first resource's slider pressed at its middle, the second's plus button: the panel rounds each choice
        // up to whole donation points.
        Press([]() -> const eng::SceneObject* { return &Donations()->_commonSliderCoin->_sliderProcess->GameObject(); },
              "first resource's slider"),
        Press([]() -> const eng::SceneObject* { return &Donations()->_commonSliderOil->_btnAdd->GameObject(); },
              "second resource's plus"),
        Line([&] {
            const UIAllianceDonateRes& panel = *Donations();
            return "donate " + give(panel._txtGiveCoin.get()) + " and " + give(panel._txtGiveOil.get()) + ", preview " +
                   give(panel._txtPreviewDonate.get());
        }),
        Press([]() -> const eng::SceneObject* { return &Donations()->_btnClick->GameObject(); }, "donate button"),
        Request("union.Contribution"),
        // The thanks, then the server's push of the changes.
        awaitShown([&] { return mgr.BuildingDatas().size() == 3 && shown.messages() > 0; }, "alliance push"),
        Line([] {
            return std::string("donations ") + (RoadSteps::Dialog<UIAllianceContribute>() ? "still open" : "closed");
        }),
        Press("UIAlliance/btnClose"),
        // Leaving from the hall's head pop-up, after its question.
        Press("imgCircleBg"),
        Press("btnExitUnion"),
        Wait([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }, "question"),
        Press("UIPopupDialog/btn1"),
        awaitShown([&] { return shown.exits >= 1; }, "leave reply"),
        record,
    });
}

}  // namespace wendle::app
