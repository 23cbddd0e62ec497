// The weapons road: the weapon center's draw, fusion and equipping pages pressed through the
// engine's presser, with the requests, the rewards and the fusion's message printed.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/weapons/WeaponData.h"
#include "base/weapons/WeaponMgr.h"
#include "engine/core/PeerText.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiPresser.h"
#include "hall/weapons/UIWeaponCenter.h"
#include "hall/weapons/UIWeaponCenterHC.h"
#include "hall/weapons/UIWeaponCenterYF.h"
#include "hall/weapons/UIWeaponCenterZP.h"
#include "hall/weapons/UIWeaponItem.h"
#include "net/CSTcpMsg.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/messages/UnitMessages.gen.h"
#include "RealTimeFrames.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"

namespace wendle::app {
namespace {

void Print(const std::string& line) {
    std::printf("road weapons: %s\n", line.c_str());
    std::fflush(stdout);
}

/// The page classes by tab, for the printed lines.
constexpr const char* kPageNames[] = {"UIWeaponCenterYF", "UIWeaponCenterZP", "UIWeaponCenterHC", "UIWeaponCenterDH"};

// Keeps the bodies of the weapon center's requests and the draw's rewards while it lives.
class Watch {
public:
    Watch() {
        frames.onReply = [this](const std::string& command, const CSTcpMsg& msg) {
            if (command == "game.upgradeWeapon") {
                if (const auto rsp = msg.RspAs<MsgRspUpgradeWeapon>(); rsp && rsp->data) {
                    upgradeExp = rsp->data->exp;
                }
            } else if (command == "game.lottery") {
                if (const auto rsp = msg.RspAs<MsgRspLottery>(); rsp && rsp->data) {
                    for (const JCItemData& r : rsp->data->rewards) {
                        rewards.push_back("type " + std::to_string(r.type) + " id " + std::to_string(r.id) +
                                          " number " + std::to_string(r.number) + " quality " +
                                          std::to_string(r.quality));
                    }
                }
            }
        };
    }

    RoadFrames frames;                 ///< the requests' bodies without sequence numbers, by command
    std::vector<std::string> rewards;  ///< the draw replies' rewards
    int32_t upgradeExp = -1;           ///< the fusion reply's experience; -1 before it
};

class Road {
public:
    explicit Road(eng::Engine& engine)
        : engine_(engine),
          presser_([this] { RunRealTimeFrames(engine_, kFrameStep * 1.5, [] { return false; }); },
                   [this](double s) { RunRealTimeFrames(engine_, s, [] { return false; }); }) {}

    UIWeaponCenter* Center() const {
        CUIManager* mgr = CUIManager::Current();
        return mgr ? mgr->Get<UIWeaponCenter>() : nullptr;
    }
    UIAttach* Page(int32_t tab) const {
        UIWeaponCenter* c = Center();
        if (!c) {
            return nullptr;
        }
        auto it = c->FunAttach().find(tab);
        return it == c->FunAttach().end() ? nullptr : it->second.get();
    }
    /// Waits for `stop`, bounded; false (after a line saying what) when it did not come.
    bool Wait(const std::function<bool()>& stop, const std::string& what) {
        return AwaitOrSay(engine_, WeaponsRoad::kStepSeconds, stop, what, Print);
    }
    /// Waits for tab `tab`'s page and prints it.
    bool Attached(int32_t tab) {
        if (!Wait([&] { return Page(tab) != nullptr; }, std::string(kPageNames[tab]))) {
            return false;
        }
        Print("tab " + std::to_string(tab) + " attached: " + kPageNames[tab]);
        return true;
    }
    bool Press(std::string_view path) {
        const eng::PressResult pressed = presser_.Click(path);
        if (!pressed) {
            Print("cannot press: " + pressed.error().Message());
            return false;
        }
        return true;
    }
    /// Presses the card of the first cell of a page's list.
    bool PressFirstCell(ScrollViewFiller* svf) {
        UIWeaponItem* card = nullptr;
        if (svf && !svf->AllItems().empty()) {
            eng::SceneObject* cell = svf->AllItems().front().GameObject();
            card = cell ? cell->GetComponentInChildren<UIWeaponItem>() : nullptr;
        }
        if (!card || !card->btnCard) {
            Print("no weapon listed");
            return false;
        }
        return Press(card->btnCard->GameObject().Path());
    }
    /// Prints the requests of `command` sent since the last call.
    static void PrintSent(Watch& watch, const std::string& command) { watch.frames.PrintNewRequests(command, Print); }
    bool Sent(const Watch& watch, const std::string& command) const {
        auto it = watch.frames.requests.find(command);
        return it != watch.frames.requests.end() && !it->second.empty();
    }

private:
    eng::Engine& engine_;
    eng::UiPresser presser_;
};

}  // namespace

int WeaponsRoad::Run(eng::Engine& engine) {
    CUIManager* mgr = CUIManager::Current();
    if (!mgr) {
        Print("no dialog manager");
        return 1;
    }
    Road road(engine);
    Watch watch;
    mgr->OpenUI<UIWeaponCenter>();
    if (!road.Attached(0)) {
        return 1;
    }

    // The draw page: one card draw and its award flight.
    auto* draw = dynamic_cast<UIWeaponCenterYF*>(road.Page(0));
    if (!draw || !road.Press("btnYF")) {
        return 1;
    }
    if (!road.Wait([&] { return !watch.rewards.empty() && !draw->IsShowingAward(); }, "draw")) {
        return 1;
    }
    road.PrintSent(watch, "game.lottery");
    for (const std::string& r : watch.rewards) {
        Print("reward " + r);
    }
    Print("owned " + std::to_string(draw->OwnWeapons().size()) + ", score " + std::to_string(draw->CurWeaponScore()));

    // The fusion page: the first weapon as the main one, select-all and fuse.
    if (!road.Press("goTabs/Tab2") || !road.Attached(2)) {
        return 1;
    }
    auto* fusion = dynamic_cast<UIWeaponCenterHC*>(road.Page(2));
    if (!fusion || !road.PressFirstCell(fusion->Svf())) {
        return 1;
    }
    const std::shared_ptr<WeaponData> main = WeaponMgr::Instance()->MainWeapon();
    if (!main) {
        Print("no main weapon picked");
        return 1;
    }
    Print("main weapon " + std::to_string(main->WeaponId()) + " at level " + std::to_string(main->Level()));
    const size_t messagesBefore = RoadSteps::Messages().size();
    if (!road.Press("btnSelectAll")) {
        return 1;
    }
    Print("select-all: target level " + std::to_string(fusion->TmpTargetLv()) + ", +" +
          std::to_string(WeaponMgr::Instance()->TmpTotalExp()));
    const std::string name = main->Name();
    if (!road.Press("btnHC")) {
        return 1;
    }
    if (!road.Wait(
            [&] { return road.Sent(watch, "game.upgradeWeapon") && RoadSteps::Messages().size() > messagesBefore; },
            "fusion")) {
        return 1;
    }
    road.PrintSent(watch, "game.upgradeWeapon");
    const auto [message, style] = RoadSteps::Messages()[messagesBefore];
    // The message is the fusion's text for the main weapon and the experience the server gave.
    const bool isTip4 = message == Localization::GetText("wc_tip4", name, watch.upgradeExp);
    Print("message \"" + eng::PeerText(message) + "\" in style " + std::to_string(style) +
          (isTip4 ? "" : " (not the fusion's text)"));

    // The equipping page: the first listed weapon into the first group.
    if (!road.Press("goTabs/Tab1") || !road.Attached(1)) {
        return 1;
    }
    auto* equip = dynamic_cast<UIWeaponCenterZP*>(road.Page(1));
    if (!equip || !road.PressFirstCell(equip->_svf.get())) {
        return 1;
    }
    if (!road.Wait([&] { return road.Sent(watch, "game.equipWeapon"); }, "equip request")) {
        return 1;
    }
    road.PrintSent(watch, "game.equipWeapon");
    return 0;
}

}  // namespace wendle::app
