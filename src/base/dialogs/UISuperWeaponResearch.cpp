// The super-weapon factory's research dialog.
#include "base/dialogs/UISuperWeaponResearch.h"

#include <algorithm>
#include <any>
#include <string>

#include "base/buildings/BuildingData.h"
#include "base/dialogs/UISuperResearchItem.h"
#include "base/dialogs/UISuperWeaponResearchTarget.h"
#include "base/research/AcademyData.h"
#include "config/legacy/AcademyEnums.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Builds the research dialog of one factory and keeps it current while it is open. The class
// registers itself at load, and enabling the dialog takes the building from the context, draws
// once and then subscribes to the events that trigger a redraw. Each redraw sorts the building's
// researches, splits them into two lists, replaces the cards with fresh copies of a hidden
// template and passes the running research to the panel. The sorted order matters twice: it orders
// the grids and decides which running research is picked.
[[maybe_unused]] const bool kRegistered = [] {
    UISuperWeaponResearch::RegisterClass();
    return true;
}();

// Accepts a null object or one without a RectTransform and then does nothing, so callers need not
// check their widgets.
void SetHeight(eng::SceneObject* o, float h) {
    if (auto* r = o ? o->GetComponent<eng::RectTransform>() : nullptr) {
        r->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, h);
    }
}

}  // namespace

// The dialog's widgets, each named once: the close button, the title, the research target, the hidden card
// template, and the content with the weapon and trap sections and their grids.
const BindTable<UISuperWeaponResearch>& UISuperWeaponResearch::Bindings() {
    // A function-local static is built on first use, so the table is ready even when registration
    // runs during static initialisation.
    static const BindTable<UISuperWeaponResearch> table = [] {
        using U = UISuperWeaponResearch;
        using K = eng::WidgetKind;
        const std::string content = "goContent";
        const std::string weaponRoot = content + "/goWeaponRoot";
        const std::string trapRoot = content + "/goTrapListRoot";
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::Close),
            Bind::Text("txtTitle", &U::txtTitle),
            Bind::Part("goLevelUp", &U::goLevelUp),
            Bind::Widget(eng::WidgetRow{"goResearchItem", K::Registered, "UISuperResearchItem"}, &U::goResearchItem_),
            Bind::Object(content, &U::goContent),
            Bind::Object(weaponRoot, &U::goWeaponRoot),
            Bind::Object(weaponRoot + "/goWeaponList", &U::goWeaponList),
            Bind::Object(trapRoot, &U::goTrapListRoot),
            Bind::Object(trapRoot + "/goTrapList", &U::goTrapList),
        };
    }();
    return table;
}

void UISuperWeaponResearch::RegisterClass() {
    DialogRegistry::RegisterBound<UISuperWeaponResearch, CGameUI>(kResKey, true, Bindings());
}

float UISuperWeaponResearch::GridHeight(int32_t count) {
    // Adding kPerRow - 1 rounds the division up: 6 cards give (6 + 4) / 5 = 2 rows and a height of
    // 15.3 + 7 + 298 = 320.3. A negative count is taken as 0.
    const int32_t rows = (std::max(count, 0) + kPerRow - 1) / kPerRow;
    return static_cast<float>(rows - 1) * kRowSpacing + kGridPadding + static_cast<float>(rows) * kCardHeight;
}

void UISuperWeaponResearch::Awake() {
    CGameUI::Awake();
    if (eng::SceneObject* item = goResearchItem_.get()) {
        // The template only serves as a source for copies and must not appear as a card itself.
        item->SetActive(false);
    }
}

void UISuperWeaponResearch::OnUIEnable() {
    if (uicontext) {
        // The pointer form of any_cast gives null for a context of another type instead of
        // throwing; the building kept from before then stays in use.
        if (const auto* b = std::any_cast<std::shared_ptr<BuildingData>>(&uicontext->customContex); b && *b) {
            buildingData_ = *b;
        }
    }
    RefreshContent();
    // Old handlers are removed before new ones are added, so enabling twice in a row does not make
    // one event refresh the dialog twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AcademyUpdateEnd>(
        [this](const EventSender&, const CEvent::AcademyUpdateEnd&) { RefreshContent(); });
    RegEventHandler<CEvent::AllianceHelp>([this](const EventSender&, const CEvent::AllianceHelp& e) {
        if (e.type == CEvent::AllianceHelp::eType::Send) {
            RefreshContent();
        }
    });
}

// The handlers capture this dialog, so they are dropped as soon as it is disabled.
void UISuperWeaponResearch::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// Needs buildingData_ to be set, which RefreshContent checks first. The sorted list keeps
// researches of every group, while the two member lists take only their own.
void UISuperWeaponResearch::RefreshData(std::vector<std::shared_ptr<AcademyData>>& sorted) {
    if (txtTitle) {
        txtTitle->SetText(buildingData_->GetSelfNameLv());
    }
    sorted.clear();
    if (const auto* list = buildingData_->GetCanResearchAcademies()) {
        for (const std::shared_ptr<AcademyData>& d : *list) {
            if (d) {
                sorted.push_back(d);
            }
        }
    }
    // Ascending unit ids; the stable sort leaves entries with equal ids in the building's order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->TypeID() < b->TypeID(); });
    weaponData_.clear();
    trapData_.clear();
    for (const std::shared_ptr<AcademyData>& d : sorted) {
        const int32_t group = d->AcademyGroupType();
        if (group == static_cast<int32_t>(EAcademyGroupType::SUPER_WEAPON)) {
            weaponData_.push_back(d);
        } else if (group == static_cast<int32_t>(EAcademyGroupType::SUPER_TRAP)) {
            trapData_.push_back(d);
        }
    }
    // The closing entry is added after the sort, because its id of 0 would otherwise put it first.
    // It also means that neither list is ever empty when its grid is laid out.
    weaponData_.push_back(std::make_shared<AcademyData>(0, nullptr, nullptr));
    trapData_.push_back(std::make_shared<AcademyData>(0, nullptr, nullptr));
}

void UISuperWeaponResearch::RefreshContent() {
    if (!buildingData_) {
        return;
    }
    std::vector<std::shared_ptr<AcademyData>> sorted;
    RefreshData(sorted);
    // The list holds plain pointers to the cards, so it is cleared right after they are destroyed.
    // Pointers taken from Cards() do not outlive a refresh.
    for (UISuperResearchItem* card : uiList_) {
        eng::Destroy(&card->GameObject());
    }
    uiList_.clear();
    FillGrid(weaponData_, goWeaponList, goWeaponRoot);
    FillGrid(trapData_, goTrapList, goTrapListRoot);
    // Runs after both grids have their new heights, so the content is arranged with the final
    // sizes.
    if (auto* r = goContent ? goContent->GetComponent<eng::RectTransform>() : nullptr) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
    }
    // Reset before the search, so a research that has finished does not linger in the panel; with
    // none running, the panel receives null and shows its idle look.
    upgradingData_ = nullptr;
    for (const std::shared_ptr<AcademyData>& d : sorted) {
        if (d->IsUpgrading()) {
            upgradingData_ = d;
            break;
        }
    }
    if (goLevelUp) {
        goLevelUp->RefreshUI(upgradingData_);
    }
}

void UISuperWeaponResearch::FillGrid(const std::vector<std::shared_ptr<AcademyData>>& list, eng::SceneObject* grid,
                                     eng::SceneObject* root) {
    eng::SceneObject* tmpl = goResearchItem_.get();
    if (tmpl && grid) {
        for (const std::shared_ptr<AcademyData>& d : list) {
            eng::SceneObject* copy = eng::Instantiate(*tmpl, &grid->transform());
            auto* card = copy ? copy->GetComponent<UISuperResearchItem>() : nullptr;
            if (!card) {
                continue;
            }
            copy->SetName("card" + std::to_string(d->TypeID()));
            // The copy comes from a template hidden in Awake and has to be switched on.
            copy->SetActive(true);
            card->InitSuperResearchItem(d, true);
            uiList_.push_back(card);
        }
    }
    // Uses the number of entries, the closing one included, rather than the number of cards made.
    UpdateLayout(static_cast<int32_t>(list.size()), grid, root);
}

void UISuperWeaponResearch::UpdateLayout(int32_t count, eng::SceneObject* list, eng::SceneObject* root) {
    const float height = GridHeight(count);
    SetHeight(list, height);
    // The section adds its title and foot to the grid: for 6 cards 320.3 + 43 + 15 = 378.3.
    SetHeight(root, height + kSectionHead + kSectionFoot);
}

}  // namespace wendle
