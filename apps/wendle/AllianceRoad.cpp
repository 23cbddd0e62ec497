// The alliance road: every step goes through the alliance manager, so what is printed is what the game
// itself sends, shows and holds.
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"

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

    int exits = 0;  ///< `AllianceUpdate{Exit}` seen

private:
    std::string lastTip_;
    std::set<UIPopupMessage::Item> messages_;  ///< held, so a freed message's address is never taken for a new one
};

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
    return steps.Run({
        // The hall asks for the own alliance as it opens.
        awaitShown([&] { return mgr.GetAllianceInfo() != nullptr; }, "alliance record"),
        record,
        // A donation of resources: the thanks, then the server's push of the changes and, later, the kick.
        Say("donate 100 and 200 to the alliance"),
        [&](RoadSteps&) {
            mgr.ReqContribution(1, 100, 200, 0, 0);
            return true;
        },
        awaitShown([&] { return shown.exits >= 1; }, "kick"),
        Line([&] {
            return "kicked: the record " + std::string(mgr.GetAllianceInfo() ? "stays" : "is gone") + ", " +
                   std::to_string(mgr.BuildingDatas().size()) + " buildings held";
        }),
        // Leaving drops the stale record.
        Say("leave the alliance"),
        [&](RoadSteps&) {
            mgr.ReqExit();
            return true;
        },
        awaitShown([&] { return shown.exits >= 2; }, "leave reply"),
        record,
    });
}

}  // namespace wendle::app
