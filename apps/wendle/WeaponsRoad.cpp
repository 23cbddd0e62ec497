// The weapons road: the weapon center's draw, fusion and equipping pages pressed through the
// engine's presser, with the requests, the rewards and the fusion's message printed.
#include <functional>
#include <string>
#include <utility>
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

/// Presses `path` with `presser` at once, saying nothing unless the press is refused.
RoadStep PressQuietly(eng::UiPresser& presser, std::string path) {
    return [&presser, path = std::move(path)](RoadSteps& s) {
        const eng::PressResult pressed = presser.Click(path);
        if (!pressed) {
            s.Say("cannot press: " + pressed.error().Message());
            return false;
        }
        return true;
    };
}

/// Presses with `presser` the card of the first cell of the page's list that `list` gives.
RoadStep PressFirstCell(eng::UiPresser& presser, std::function<ScrollViewFiller*()> list) {
    return [&presser, list = std::move(list)](RoadSteps& s) {
        ScrollViewFiller* svf = list();
        UIWeaponItem* card = nullptr;
        if (svf && !svf->AllItems().empty()) {
            eng::SceneObject* cell = svf->AllItems().front().GameObject();
            card = cell ? cell->GetComponentInChildren<UIWeaponItem>() : nullptr;
        }
        if (!card || !card->btnCard) {
            s.Say("no weapon listed");
            return false;
        }
        return PressQuietly(presser, card->btnCard->GameObject().Path())(s);
    };
}

}  // namespace

int WeaponsRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, "weapons");
    CUIManager* mgr = CUIManager::Current();
    if (!mgr) {
        return steps.Fail("no dialog manager");
    }
    // The pages are pressed without a line each: a press steps a frame and a half.
    eng::UiPresser presser([&] { RunRealTimeFrames(engine, kFrameStep * 1.5, [] { return false; }); },
                           [&](double s) { RunRealTimeFrames(engine, s, [] { return false; }); });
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
        Do([&] { mgr->OpenUI<UIWeaponCenter>(); }),
        Attached(0),

        // The draw page: one card draw and its award flight.
        Check([&] { return draw() != nullptr; }, "no draw page"),
        PressQuietly(presser, "btnYF"),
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
        PressQuietly(presser, "goTabs/Tab2"),
        Attached(2),
        Check([&] { return fusion() != nullptr; }, "no fusion page"),
        PressFirstCell(presser, [&] { return fusion()->Svf(); }),
        Check([&] { return (main = WeaponMgr::Instance()->MainWeapon()) != nullptr; }, "no main weapon picked"),
        Line([&] {
            return "main weapon " + std::to_string(main->WeaponId()) + " at level " + std::to_string(main->Level());
        }),
        Do([&] { messagesBefore = RoadSteps::Messages().size(); }),
        PressQuietly(presser, "btnSelectAll"),
        Line([&] {
            return "select-all: target level " + std::to_string(fusion()->TmpTargetLv()) + ", +" +
                   std::to_string(WeaponMgr::Instance()->TmpTotalExp());
        }),
        Do([&] { name = main->Name(); }),
        PressQuietly(presser, "btnHC"),
        Wait([&] { return sent("game.upgradeWeapon")() && RoadSteps::Messages().size() > messagesBefore; }, "fusion"),
        PrintSent("game.upgradeWeapon"),
        Line([&] {
            const auto [message, style] = RoadSteps::Messages()[messagesBefore];
            // The message is the fusion's text for the main weapon and the experience the server gave.
            const bool isTip4 = message == Localization::GetText("wc_tip4", name, upgradeExp);
            return "message \"" + eng::PeerText(message) + "\" in style " + std::to_string(style) +
                   (isTip4 ? "" : " (not the fusion's text)");
        }),

        // The equipping page: the first listed weapon into the first group.
        PressQuietly(presser, "goTabs/Tab1"),
        Attached(1),
        Check([&] { return equip() != nullptr; }, "no equipping page"),
        PressFirstCell(presser, [&] { return equip()->Svf(); }),
        Wait(sent("game.equipWeapon"), "equip request"),
        PrintSent("game.equipWeapon"),
    });
}

}  // namespace wendle::app
