// The alliance road: every step goes through the alliance manager, so what is printed is what the game
// itself sends, shows and holds.
#include "AllianceRoad.h"

#include <cstdio>
#include <set>
#include <string>

#include "alliance/AllianceMgr.h"
#include "engine/core/PeerText.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "RealTimeFrames.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::app {
namespace {

void Print(const std::string& line) {
    std::printf("road alliance: %s\n", line.c_str());
    std::fflush(stdout);
}

// What the player is shown (tips and messages) and the exits the manager announces, as they come.
class Shown : public CEventOwner {
public:
    Shown() : lastTip_(UIPopupTips::tips()) {
        CEventManager::RegEventHandler<CEvent::AllianceUpdate>(
            this, [this](const EventSender&, const CEvent::AllianceUpdate& e) {
                if (e.type == CEvent::AllianceUpdate::eType::Exit) {
                    ++exits;
                }
            });
    }
    ~Shown() { CEventManager::UnregEventHandler(this); }
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;

    /// Prints each tip and message that appeared since the last call.
    void PrintNew() {
        if (const std::string& tip = UIPopupTips::tips(); tip != lastTip_) {
            lastTip_ = tip;
            Print("tip \"" + eng::PeerText(tip) + "\"");
        }
        const auto read = [](const UIPopupMessage::Item& item, std::set<UIPopupMessage::Item>& seen) {
            if (item && seen.insert(item).second) {
                Print("message \"" + eng::PeerText(item->Msg) + "\"");
            }
        };
        for (const UIPopupMessage::Item& item : UIPopupMessage::AllMessages()) {
            read(item, messages_);
        }
    }

    int exits = 0;  ///< `AllianceUpdate{Exit}` seen

private:
    std::string lastTip_;
    std::set<UIPopupMessage::Item> messages_;  ///< held, so a freed message's address is never taken for a new one
};

/// Runs frames until `done` holds or the step's time is up, printing what is shown; whether it held.
template <class Done>
bool Await(eng::Engine& engine, Shown& shown, const char* what, Done done) {
    RunRealTimeFrames(engine, AllianceRoad::kStepSeconds, [&] {
        shown.PrintNew();
        return done();
    });
    shown.PrintNew();
    if (!done()) {
        Print(std::string("no ") + what + " within " + std::to_string(static_cast<int>(AllianceRoad::kStepSeconds)) +
              " s");
        return false;
    }
    return true;
}

}  // namespace

int AllianceRoad::Run(eng::Engine& engine) {
    AllianceMgr& mgr = *AllianceMgr::Instance();
    Shown shown;
    // The hall asks for the own alliance as it opens.
    if (!Await(engine, shown, "alliance record", [&] { return mgr.GetAllianceInfo() != nullptr; })) {
        return 1;
    }
    Print(mgr.RecordLine());

    // A donation of resources: the thanks, then the server's push of the changes and, later, the kick.
    Print("donate 100 and 200 to the alliance");
    mgr.ReqContribution(1, 100, 200, 0, 0);
    if (!Await(engine, shown, "kick", [&] { return shown.exits >= 1; })) {
        return 1;
    }
    Print("kicked: the record " + std::string(mgr.GetAllianceInfo() ? "stays" : "is gone") + ", " +
          std::to_string(mgr.BuildingDatas().size()) + " buildings held");

    // Leaving drops the stale record.
    Print("leave the alliance");
    mgr.ReqExit();
    if (!Await(engine, shown, "leave reply", [&] { return shown.exits >= 2; })) {
        return 1;
    }
    Print(mgr.RecordLine());
    return 0;
}

}  // namespace wendle::app
