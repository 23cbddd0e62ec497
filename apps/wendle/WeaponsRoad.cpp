// The weapons road: the weapon center opened from its building on the base map, its draw, fusion and equipping
// pages pressed through the engine's presser, with the presses, the requests, the rewards and the fusion's message
// printed.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/weapons/WeaponData.h"
#include "base/weapons/WeaponMgr.h"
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

using namespace road;

/// The page classes by tab, for the printed lines.
constexpr const char* kPageNames[] = {"UIWeaponCenterYF", "UIWeaponCenterZP", "UIWeaponCenterHC", "UIWeaponCenterDH"};

UIWeaponCenter* Center() {
    CUIManager* mgr = CUIManager::Current();
    return mgr ? mgr->Get<UIWeaponCenter>() : nullptr;
}

UIAttach* Page(int32_t tab) {
    UIWeaponCenter* c = Center();
    if (!c) {
        return nullptr;
    }
    auto it = c->FunAttach().find(tab);
    return it == c->FunAttach().end() ? nullptr : it->second.get();
}

/// Waits for tab `tab`'s page and prints it.
RoadStep Attached(int32_t tab) {
    return [tab](RoadSteps& s) {
        return s.Go({Wait([tab] { return Page(tab) != nullptr; }, kPageNames[tab]),
                     Say("tab " + std::to_string(tab) + " attached: " + kPageNames[tab])});
    };
}

/// Presses the object `path` finds, printing its whole path.
RoadStep PressFound(std::string path) {
    return Press([path] { return eng::UiPresser::Find(path); }, path);
}

/// The card of the first cell of the page's list that `list` gives, else null.
const eng::SceneObject* FirstCard(ScrollViewFiller* svf) {
    eng::SceneObject* cell = svf && !svf->AllItems().empty() ? svf->AllItems().front().GameObject() : nullptr;
    const UIWeaponItem* card = cell ? cell->GetComponentInChildren<UIWeaponItem>() : nullptr;
    return card && card->btnCard ? &card->btnCard->GameObject() : nullptr;
}

/// Opens the weapon center from its building's function on the base map: a tap on the building, then its button.
RoadStep OpenCenter() {
    return [](RoadSteps& s) {
        constexpr const char* kWeapon = "WQZX_Weapon";
        for (const auto& [id, building] : BuildingMgr::Instance()->OwnBuildings()) {
            if (building && building->IDType() == BUILDING_TYPE::BUILDING_WEAPON_CENTER) {
                return s.TapBuilding(id) && s.PressFunction(kWeapon) && s.Opened("UIWeaponCenter");
            }
        }
        s.Say("no weapon center on the base map");
        return false;
    };
}

}  // namespace

int WeaponsRoad::Run(eng::Engine& engine) {
    // A press steps a frame and a half.
    RoadSteps steps(
        engine, kStepSeconds, [](const std::string& line) { RoadSteps::PrintLine("weapons", line); },
        std::make_unique<eng::UiPresser>([&] { RunRealTimeFrames(engine, kFrameStep * 1.5, [] { return false; }); },
                                         [&](double s) { RunRealTimeFrames(engine, s, [] { return false; }); }));
    // The draw replies' rewards and the fusion reply's experience (-1 before it).
    std::vector<std::string> rewards;
    int32_t upgradeExp = -1;
    steps.frames.onReply = [&](const std::string& command, const CSTcpMsg& msg) {
        if (command == "game.upgradeWeapon") {
            if (const auto rsp = msg.RspAs<MsgRspUpgradeWeapon>(); rsp && rsp->data) {
                upgradeExp = rsp->data->exp;
            }
        } else if (command == "game.lottery") {
            if (const auto rsp = msg.RspAs<MsgRspLottery>(); rsp && rsp->data) {
                for (const JCItemData& r : rsp->data->rewards) {
                    rewards.push_back("type " + std::to_string(r.type) + " id " + std::to_string(r.id) + " number " +
                                      std::to_string(r.number) + " quality " + std::to_string(r.quality));
                }
            }
        }
    };
    const auto sent = [&steps](const char* command) { return [&steps, command] { return steps.Sent(command) > 0; }; };

    const auto draw = [] { return dynamic_cast<UIWeaponCenterYF*>(Page(0)); };
    const auto fusion = [] { return dynamic_cast<UIWeaponCenterHC*>(Page(2)); };
    const auto equip = [] { return dynamic_cast<UIWeaponCenterZP*>(Page(1)); };
    std::shared_ptr<WeaponData> main;
    size_t messagesBefore = 0;
    std::string name;
    return steps.Run({
        OpenCenter(),
        Attached(0),

        // The draw page: one card draw and its award flight.
        Check([&] { return draw() != nullptr; }, "no draw page"),
        PressFound("btnYF"),
        Wait([&] { return !rewards.empty() && !draw()->IsShowingAward(); }, "draw"),
        PrintSent("game.lottery"),
        [&](RoadSteps& s) {
            for (const std::string& r : rewards) {
                s.Say("reward " + r);
            }
            return true;
        },
        Line([&] {
            return "owned " + std::to_string(draw()->OwnWeapons().size()) + ", score " +
                   std::to_string(draw()->CurWeaponScore());
        }),

        // The fusion page: the first weapon as the main one, select-all and fuse.
        PressFound("goTabs/Tab2"),
        Attached(2),
        Check([&] { return fusion() != nullptr; }, "no fusion page"),
        Press([&] { return FirstCard(fusion()->Svf()); }, "the first weapon"),
        Check([&] { return (main = WeaponMgr::Instance()->MainWeapon()) != nullptr; }, "no main weapon picked"),
        Line([&] {
            return "main weapon " + std::to_string(main->WeaponId()) + " at level " + std::to_string(main->Level());
        }),
        Do([&] { messagesBefore = RoadSteps::Messages().size(); }),
        PressFound("btnSelectAll"),
        Line([&] {
            return "select-all: target level " + std::to_string(fusion()->TmpTargetLv()) + ", +" +
                   std::to_string(WeaponMgr::Instance()->TmpTotalExp());
        }),
        Do([&] { name = main->Name(); }),
        PressFound("btnHC"),
        Wait([&] { return sent("game.upgradeWeapon")() && RoadSteps::Messages().size() > messagesBefore; }, "fusion"),
        PrintSent("game.upgradeWeapon"),
        Line([&] {
            const auto [message, style] = RoadSteps::Messages()[messagesBefore];
            // The message is the fusion's text for the main weapon and the experience the server gave.
            const bool isTip4 = message == Localization::GetText("wc_tip4", name, upgradeExp);
            return "message \"" + message + "\" in style " + std::to_string(style) +
                   (isTip4 ? "" : " (not the fusion's text)");
        }),

        // The equipping page: the first listed weapon into the first group.
        PressFound("goTabs/Tab1"),
        Attached(1),
        Check([&] { return equip() != nullptr; }, "no equipping page"),
        Press([&] { return FirstCard(equip()->Svf()); }, "the first weapon"),
        Wait(sent("game.equipWeapon"), "equip request"),
        PrintSent("game.equipWeapon"),
    });
}

}  // namespace wendle::app
