// The hero screens' road: the altar opened from its building's function on the base map, its counters and lines,
// one bag place bought through its expansion button and the confirmation, then a level-205 hero's card opening its
// details, its world-map page and its break-through, pressed through the input and the presser on real-time frames.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hall/UIHallMainBtn.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/altar/UIHeroAltarDialog.h"
#include "heroes/ui/attributes/UIHeroAttrItem.h"
#include "heroes/ui/breakthrough/UIHeroBreakDialog.h"
#include "heroes/ui/cells/UIHeroBagItem2.h"
#include "heroes/ui/details/UIHeroDetails.h"
#include "heroes/UIHeroBagItemData.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UICommonFunctionJump.h"
#include "worldmap/ui/march/UIHeroDetailSkillSlgCom.h"
#include "worldmap/ui/march/UIHeroDetailsSlg.h"

namespace wendle::app {
namespace {

constexpr const char* kPurchase = "game.shopPurchase";
constexpr const char* kBreak = "game.heroBreak";
constexpr int64_t kBreakHero = 4007;      ///< the fixture's hero at its highest normal star
constexpr int64_t kBreakHeroLevel = 205;  ///< its level before the break-through

using T = RoadSteps;

UIHeroAltarDialog* Altar() { return RoadSteps::Dialog<UIHeroAltarDialog>(); }

/// The altar's counters, lines per group and training dot.
void PrintAltar(RoadSteps& s) {
    const UIHeroAltarDialog& altar = *Altar();
    s.Say("counter " + T::TextOf(altar.txtHeroNumber) + ", power " + T::TextOf(altar.txtPointNumber) + ", honor " +
          T::TextOf(altar.txtGXNumber));
    int32_t rows[4] = {0, 0, 0, 0};
    int32_t group = 0;
    for (const auto& line : altar.RowDatas()) {
        if (line->RowType == EHeroAltarRowType::Classify) {
            group = static_cast<int32_t>(line->ClassifyType);
        } else if (group >= 0 && group < 4) {
            ++rows[group];
        }
    }
    s.Say("rows: heroes " + std::to_string(rows[1]) + ", fragments " + std::to_string(rows[2]) + ", materials " +
          std::to_string(rows[3]));
    s.Say(std::string("drill dot ") + (altar.imgDrillDot && altar.imgDrillDot->ActiveSelf() ? "on" : "off") +
          ", expansion " + (altar.btnExpand && altar.btnExpand->ActiveSelf() ? "shown" : "hidden"));
}

/// The hero's world-map page on the shown details, or null.
UIHeroDetailsSlg* WorldMapPage() {
    UIHeroDetails* details = RoadSteps::Dialog<UIHeroDetails>();
    return details ? dynamic_cast<UIHeroDetailsSlg*>(details->SlgPanel()) : nullptr;
}

/// "world-map skill N: ..." of a skill block: name, level, experience and what the block offers (the upgrade button,
/// the unlock hint with its button, or neither at the top level).
std::string SkillLine(size_t i, const UIHeroDetailSkillSlgCom* block) {
    std::string line = "world-map skill " + std::to_string(i + 1) + ": ";
    if (!Shown(block)) {
        return line + "hidden";
    }
    line += T::TextOf(block->TxtSkillName()) + " " + T::TextOf(block->TxtSkillLevel());
    if (Shown(block->SliderExp())) {
        line += ", experience " + T::TextOf(block->TxtSkillExp());
    }
    if (Shown(block->BtnSkillUp())) {
        line += ", upgrade";
    } else if (Shown(block->BtnUnlock())) {
        line += ", locked: " + T::TextOf(block->TxtSkillDesc());
    } else {
        line += ", at its top level";
    }
    return line;
}

/// The world-map page's six bonus rows (title and value, or hidden) and three skill blocks.
void PrintWorldMapPage(RoadSteps& s) {
    const UIHeroDetailsSlg& page = *WorldMapPage();
    for (size_t i = 0; i < UIHeroDetailsSlg::kAttrRows; ++i) {
        const UIHeroAttrItem* row = page.AttrRow(i);
        s.Say("world-map bonus " + std::to_string(i + 1) + ": " +
              (Shown(row) ? T::TextOf(row->txtTitle.get()) + " " + T::TextOf(row->txtAttrValue.get()) : "hidden"));
    }
    for (size_t i = 0; i < UIHeroDetailsSlg::kSkillBlocks; ++i) {
        s.Say(SkillLine(i, page.SkillBlock(i)));
    }
}

/// "-> COMMAND BODY" and "<- COMMAND REPLY" of the first request of `command` and its answer.
RoadStep FirstExchange(std::string command) {
    return [command = std::move(command)](RoadSteps& s) {
        s.Say("-> " + command + " " + s.frames.requests[command].front());
        s.Say("<- " + command + " " + s.frames.replies[command].front());
        return true;
    };
}

/// A step waiting for the first answer to `command`; `what` names it when it did not come.
RoadStep Answered(std::string command, std::string what) {
    return [command = std::move(command), what = std::move(what)](RoadSteps& s) {
        return s.Wait([&] { return !s.frames.replies[command].empty(); }, what);
    };
}

/// On the shown details: presses the world-map tab, prints the page's bonus rows and skill blocks, and presses the
/// first tab again.
bool WorldMapTab(RoadSteps& steps) {
    using namespace road;
    // The tab buttons stand above the pages: the second one shows the hero's world-map page.
    return steps.Go({
        Press("UIHeroDetails/goTabs/goTab/Tab1"),
        Wait([] { return Shown(WorldMapPage()); }, "world-map page"),
        Lines(PrintWorldMapPage),
        Press("UIHeroDetails/goTabs/goTab/Tab0"),
    });
}

/// The level-205 hero at its highest normal star: its card in the altar, its world-map page, the details' upgrade
/// button, then the break-through, with the request, the reply, the tip and the new level name.
bool BreakThrough(RoadSteps& steps) {
    using namespace road;
    const auto tip = [] { return UIPopupTips::Instance() && UIPopupTips::Instance()->IsShow(); };
    const auto hero = [] { return HeroMgr::Instance()->GetHeroData(kBreakHero); };
    return steps.Go({
        [](RoadSteps& s) { return HeroUiRoad::OpenHeroDetails(s, kBreakHero); },
        WorldMapTab,
        Press("UIHeroDetails/btnUpgrade"),
        Shown<UIHeroBreakDialog>("break-through dialog"),
        Press("UIHeroBreakDialog/btnBreak"),
        Answered(kBreak, "break reply"),
        FirstExchange(kBreak),
        Wait(tip, "break tip"),
        Wait([hero] { return hero() && hero()->Level() == kBreakHeroLevel + 1; }, "new level"),
        Line([] { return "tip " + T::TextOf(UIPopupTips::Instance()->TxtTips()); }),
        Line([hero] { return "level " + hero()->GetBreakLevelText(); }),
    });
}

}  // namespace

bool HeroUiRoad::OpenAltar(RoadSteps& steps) {
    constexpr const char* kEnter = "YXJT_Enter";
    for (const auto& [id, building] : BuildingMgr::Instance()->OwnBuildings()) {
        if (building && building->IDType() == BUILDING_TYPE::BUILDING_HERO_ALTAR) {
            // The altar stays selected after its dialog closes, its functions on the bar; a second tap would
            // take the selection off.
            return (RoadSteps::FunctionButton(kEnter) || steps.TapBuilding(id)) && steps.PressFunction(kEnter) &&
                   steps.Wait([] { return Altar() != nullptr; }, "hero altar");
        }
    }
    steps.Say("no hero altar on the base map");
    return false;
}

int HeroUiRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "hero-ui");
    int32_t before = 0;
    return steps.Run({
        OpenAltar,
        Lines(PrintAltar),
        Press("btnExpand"),
        Wait([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }, "expansion confirmation"),
        Press("UIPopupDialog/btn1"),
        Do([&before] { before = HeroMgr::Instance()->GetHeroBagSize(); }),
        Answered(kPurchase, "purchase reply"),
        FirstExchange(kPurchase),
        Wait([&before] { return HeroMgr::Instance()->GetHeroBagSize() > before; }, "bag place"),
        // The player looks again: closed and opened, the altar shows the new capacity.
        Press("UIHeroAltarDialog/btnClose"),
        Wait([] { return Altar() == nullptr; }, "altar closed"),
        OpenAltar,
        Lines(PrintAltar),
        BreakThrough,
    });
}

bool HeroUiRoad::OpenHeroDetails(RoadSteps& steps, int64_t hero) {
    const auto card = [hero]() -> const UIHeroBagItem2* {
        const UIHeroAltarDialog* altar = RoadSteps::Dialog<UIHeroAltarDialog>();
        std::vector<UIHeroBagItem2*> cards;
        if (altar) {
            altar->GameObject().GetComponentsInChildren(cards);
        }
        for (const UIHeroBagItem2* item : cards) {
            if (Shown(item) && item->btnBg && item->Data() && item->Data()->isHero && item->Data()->id == hero) {
                return item;
            }
        }
        return nullptr;
    };
    return steps.Wait([&] { return card() != nullptr; }, "card of hero " + std::to_string(hero)) &&
           steps.Press(*card()->btnBg) &&
           steps.Wait([] { return RoadSteps::Dialog<UIHeroDetails>() != nullptr; }, "hero details") &&
           steps.Opened("UIHeroDetails");
}

const eng::SceneObject* HeroUiRoad::EquipmentButton() {
    const UIHeroDetails* details = RoadSteps::Dialog<UIHeroDetails>();
    const UICommonFunctionJump* jump = details ? details->goHeroEquip.get() : nullptr;
    const auto* feature = jump ? dynamic_cast<const UIHallMainBtn*>(jump->funcBtn.get()) : nullptr;
    const eng::Button* area = feature ? feature->_btnActivity.get() : nullptr;
    return area ? &area->GameObject() : nullptr;
}

}  // namespace wendle::app
