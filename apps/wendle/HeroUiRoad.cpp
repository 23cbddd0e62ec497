// The hero screens' road: the altar opened from its building's function on the base map, its counters and lines,
// one bag place bought through its expansion button and the confirmation, then a level-205 hero's card opening its
// details, its world-map page and its break-through, pressed through the input and the presser on real-time frames.
#include "HeroUiRoad.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/PeerText.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/altar/UIHeroAltarDialog.h"
#include "heroes/ui/attributes/UIHeroAttrItem.h"
#include "heroes/ui/breakthrough/UIHeroBreakDialog.h"
#include "heroes/ui/cells/UIHeroBagItem2.h"
#include "heroes/ui/details/UIHeroDetails.h"
#include "heroes/UIHeroBagItemData.h"
#include "RealTimeFrames.h"
#include "RoadFrames.h"
#include "RoadSteps.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "worldmap/ui/march/UIHeroDetailSkillSlgCom.h"
#include "worldmap/ui/march/UIHeroDetailsSlg.h"

namespace wendle::app {
namespace {

void Print(const std::string& line) { RoadSteps::PrintLine("hero-ui", line); }

std::string TextOf(const eng::Text* t) { return RoadSteps::TextOf(t); }

/// The altar's counters, lines per group and training dot.
void PrintAltar(const UIHeroAltarDialog& altar) {
    Print("counter " + TextOf(altar.txtHeroNumber) + ", power " + TextOf(altar.txtPointNumber) + ", honor " +
          TextOf(altar.txtGXNumber));
    int32_t rows[4] = {0, 0, 0, 0};
    int32_t group = 0;
    for (const auto& line : altar.RowDatas()) {
        if (line->RowType == EHeroAltarRowType::Classify) {
            group = static_cast<int32_t>(line->ClassifyType);
        } else if (group >= 0 && group < 4) {
            ++rows[group];
        }
    }
    Print("rows: heroes " + std::to_string(rows[1]) + ", fragments " + std::to_string(rows[2]) + ", materials " +
          std::to_string(rows[3]));
    Print(std::string("drill dot ") + (altar.imgDrillDot && altar.imgDrillDot->ActiveSelf() ? "on" : "off") +
          ", expansion " + (altar.btnExpand && altar.btnExpand->ActiveSelf() ? "shown" : "hidden"));
}

/// The world-map page's six bonus rows (title and value, or hidden) and three skill blocks: name, level, experience
/// and what the block offers (the upgrade button, the unlock hint with its button, or neither at the top level).
void PrintWorldMapPage(const UIHeroDetailsSlg& page) {
    for (size_t i = 0; i < UIHeroDetailsSlg::kAttrRows; ++i) {
        const UIHeroAttrItem* row = page.AttrRow(i);
        Print("world-map bonus " + std::to_string(i + 1) + ": " +
              (Shown(row) ? TextOf(row->txtTitle.get()) + " " + TextOf(row->txtAttrValue.get()) : "hidden"));
    }
    for (size_t i = 0; i < UIHeroDetailsSlg::kSkillBlocks; ++i) {
        const UIHeroDetailSkillSlgCom* block = page.SkillBlock(i);
        std::string line = "world-map skill " + std::to_string(i + 1) + ": ";
        if (!Shown(block)) {
            Print(line + "hidden");
            continue;
        }
        line += TextOf(block->_txtSkillName.get()) + " " + TextOf(block->_txtSkillLevel.get());
        if (Shown(block->_sliderExp.get())) {
            line += ", experience " + TextOf(block->_txtSkillExp.get());
        }
        if (Shown(block->_btnSkillUp.get())) {
            line += ", upgrade";
        } else if (Shown(block->_btnUnlock.get())) {
            line += ", locked: " + TextOf(block->_txtSkillDesc.get());
        } else {
            line += ", at its top level";
        }
        Print(line);
    }
}

}  // namespace

bool HeroUiRoad::OpenAltar(RoadSteps& steps) {
    const auto altar = [] { return RoadSteps::Dialog<UIHeroAltarDialog>(); };
    constexpr const char* kEnter = "YXJT_Enter";
    for (const auto& [id, building] : BuildingMgr::Instance()->OwnBuildings()) {
        if (building && building->IDType() == BUILDING_TYPE::BUILDING_HERO_ALTAR) {
            // The altar stays selected after its dialog closes, its functions on the bar; a second tap would
            // take the selection off.
            return (RoadSteps::FunctionButton(kEnter) || steps.TapBuilding(id)) && steps.PressFunction(kEnter) &&
                   steps.Wait([&] { return altar() != nullptr; }, "hero altar");
        }
    }
    steps.Say("no hero altar on the base map");
    return false;
}

int HeroUiRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, Print);
    RoadFrames& frames = steps.frames;
    const auto altar = [] { return RoadSteps::Dialog<UIHeroAltarDialog>(); };
    if (!OpenAltar(steps)) {
        return 1;
    }
    PrintAltar(*altar());

    if (!steps.Press("btnExpand")) {
        return 1;
    }
    if (!steps.Wait([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); },
                    "expansion confirmation")) {
        return 1;
    }
    if (!steps.Press("UIPopupDialog/btn1")) {
        return 1;
    }
    const int32_t before = HeroMgr::Instance()->GetHeroBagSize();
    if (!steps.Wait([&] { return !frames.replies["game.shopPurchase"].empty(); }, "purchase reply")) {
        return 1;
    }
    Print("-> game.shopPurchase " + frames.requests["game.shopPurchase"].front());
    Print("<- game.shopPurchase " + frames.replies["game.shopPurchase"].front());
    if (!steps.Wait([&] { return HeroMgr::Instance()->GetHeroBagSize() > before; }, "bag place")) {
        return 1;
    }
    // The player looks again: closed and opened, the altar shows the new capacity.
    if (!steps.Press("UIHeroAltarDialog/btnClose") || !steps.Wait([&] { return altar() == nullptr; }, "altar closed") ||
        !OpenAltar(steps)) {
        return 1;
    }
    PrintAltar(*altar());
    return BreakThrough(steps);
}

bool HeroUiRoad::WorldMapTab(RoadSteps& steps) {
    // The tab buttons stand above the pages: the second one shows the hero's world-map page.
    if (!steps.Press("UIHeroDetails/goTabs/goTab/Tab1")) {
        return false;
    }
    const auto page = []() -> UIHeroDetailsSlg* {
        UIHeroDetails* details = RoadSteps::Dialog<UIHeroDetails>();
        return details ? dynamic_cast<UIHeroDetailsSlg*>(details->SlgPanel()) : nullptr;
    };
    if (!steps.Wait([&] { return Shown(page()); }, "world-map page")) {
        return false;
    }
    PrintWorldMapPage(*page());
    return steps.Press("UIHeroDetails/goTabs/goTab/Tab0");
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

int HeroUiRoad::BreakThrough(RoadSteps& steps) {
    // The level-205 hero at its highest normal star: its card in the altar, the details' upgrade button, then the
    // break-through.
    if (!OpenHeroDetails(steps, kBreakHero) || !WorldMapTab(steps) || !steps.Press("UIHeroDetails/btnUpgrade") ||
        !steps.Wait([] { return RoadSteps::Dialog<UIHeroBreakDialog>() != nullptr; }, "break-through dialog") ||
        !steps.Press("UIHeroBreakDialog/btnBreak") ||
        !steps.Wait([&] { return !steps.frames.replies["game.heroBreak"].empty(); }, "break reply")) {
        return 1;
    }
    Print("-> game.heroBreak " + steps.frames.requests["game.heroBreak"].front());
    Print("<- game.heroBreak " + steps.frames.replies["game.heroBreak"].front());
    const auto tip = [] { return UIPopupTips::Instance() && UIPopupTips::Instance()->IsShow(); };
    const auto hero = [] { return HeroMgr::Instance()->GetHeroData(kBreakHero); };
    if (!steps.Wait(tip, "break tip") ||
        !steps.Wait([&] { return hero() && hero()->Level() == kBreakHeroLevel + 1; }, "new level")) {
        return 1;
    }
    Print("tip " + TextOf(UIPopupTips::Instance()->_txtTips));
    Print("level " + eng::PeerText(hero()->GetBreakLevelText()));
    return 0;
}

}  // namespace wendle::app
