// The base dialogs' road steps: what a player taps and presses to reach a building's dialog, a unit cell, a research
// cell and a backpack box.
#include "BaseDialogSteps.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/dialogs/backpack/UIBackpack.h"
#include "base/dialogs/backpack/UIBackpackBoxItem.h"
#include "base/dialogs/UIProduceFactoryNew.h"
#include "base/dialogs/UIProduceFactoryNormal.h"
#include "base/dialogs/UIUnitItem.h"
#include "base/dialogs/UIUnitResearchItem.h"
#include "base/dialogs/UIUnitResearchNew.h"
#include "base/dialogs/UIUnitResearchNormal.h"
#include "base/research/AcademyData.h"
#include "base/units/UnitData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "player/items/PropMgr.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"

namespace wendle::app {

// Looks up the widgets of the production, research and backpack dialogs, and wraps the presses
// that lead to them. The lookups ask the dialog manager at each call and give null while the
// dialog is closed, so callers test the result and do not keep it across steps. FirstUnit and
// UpgradableCell only choose a cell and leave the press to the caller, whereas ChooseBackpackStack
// and OpenOn press for themselves and stop at the first part that fails.
UIProduceFactoryNew* ProduceDialog() { return CUIManager::Current()->Get<UIProduceFactoryNew>(); }

UIProduceFactoryNormal* ProduceUnits() { return ProduceDialog() ? ProduceDialog()->goNormal : nullptr; }

UIUnitResearchNormal* ResearchList() {
    const UIUnitResearchNew* dialog = CUIManager::Current()->Get<UIUnitResearchNew>();
    return dialog ? dialog->goNormal : nullptr;
}

size_t FirstUnit(const UIProduceFactoryNormal& units) {
    const auto& items = units.UnitItems();
    for (size_t i = 0; i < items.size(); ++i) {
        // Level 0 marks a unit not yet researched. Levels 0, 0, 3 give index 2; three zeros give
        // 3, which the caller must not use as an index.
        if (items[i] && items[i]->Data() && items[i]->Data()->Level() >= 1) {
            return i;
        }
    }
    return items.size();
}

const UIUnitResearchItem* UpgradableCell(const UIUnitResearchNormal& research) {
    for (const ScrollFillView& view : research.svf->ActiveItems) {
        const auto* item = view.As<UIUnitResearchItem>();
        // The button is part of the test, so a returned cell can be pressed without another check.
        if (item && item->Data() && item->Data()->CanUpgrade() && !item->Data()->IsUpgrading() && item->btnUpgrade) {
            return item;
        }
    }
    return nullptr;
}

bool ChooseBackpackStack(RoadSteps& steps, int64_t stack) {
    const std::vector<int32_t>& tabs = PropMgr::Instance()->GetTabTypeList();
    // Declared outside the loop because its value afterwards is the answer: the tab's index, or
    // the number of tabs when none holds the stack.
    size_t tab = 0;
    for (; tab < tabs.size(); ++tab) {
        const std::vector<int64_t> held = PropMgr::Instance()->GetPropsWithTabType(tabs[tab]);
        if (std::find(held.begin(), held.end(), stack) != held.end()) {
            break;
        }
    }
    if (tab == tabs.size()) {
        steps.Say("no backpack tab holds stack " + std::to_string(stack));
        return false;
    }
    // The buttons are numbered by position in the tab list, not by tab type: a stack found in the
    // third tab presses btnTab2.
    if (!steps.Press("goTab/btnTab" + std::to_string(tab))) {
        return false;
    }
    // The box's own button chooses it.
    const auto box = [stack]() -> const eng::Button* {
        const UIBackpack* backpack = RoadSteps::Dialog<UIBackpack>();
        std::vector<UIBackpackBoxItem*> boxes;
        if (backpack) {
            backpack->GameObject().GetComponentsInChildren(boxes);
        }
        for (const UIBackpackBoxItem* item : boxes) {
            if (Shown(item) && item->ShowData().propID == stack && item->ClickButton()) {
                return item->ClickButton();
            }
        }
        return nullptr;
    };
    // The search is repeated on each poll until the box shows. The second call to box() runs only
    // after the wait succeeded, so the dereference has a button.
    return steps.Wait([&] { return box() != nullptr; }, "box of stack " + std::to_string(stack)) && steps.Press(*box());
}

namespace road {

RoadStep OpenOn(std::function<std::shared_ptr<BuildingData>()> building, std::string function, std::string dialog) {
    return [building = std::move(building), function = std::move(function), dialog = std::move(dialog)](RoadSteps& s) {
        // The building is asked for when the step is taken, so it may be one that did not exist
        // when the list of steps was built.
        const std::shared_ptr<BuildingData> b = building();
        if (!b) {
            s.Say("no building to open " + dialog + " on");
            return false;
        }
        return s.TapBuilding(b->BuildingId()) && s.PressFunction(function) && s.Opened(dialog);
    };
}

}  // namespace road

}  // namespace wendle::app
