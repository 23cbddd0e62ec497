// The research list of a research building.
#include "base/dialogs/UIUnitResearch.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "base/buildings/BuildingData.h"
#include "base/dialogs/UIUnitResearchItem.h"
#include "base/research/AcademyData.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Builds the research dialog and keeps its list in step with the building. The bindings and layout
// hints share the two names below, so the list and its row template are found under the same keys
// in both. On enable the building is taken from the context, the list is drawn and the events are
// hooked up. Later events go through OnEvent, which starts at most one DelayRefresh at a time;
// that waits a frame and calls RefreshContent, which sorts the researches and hands them to the
// scroll filler.
constexpr const char* kList = "ScrollView";         ///< the research list
constexpr const char* kRow = "UIUnitResearchItem";  ///< its row template

[[maybe_unused]] const bool kRegistered = [] {
    UIUnitResearch::RegisterClass();
    return true;
}();

}  // namespace

// The dialog's widgets, each named once: the close button, the title, and the list with its hidden row template.
const BindTable<UIUnitResearch>& UIUnitResearch::Bindings() {
    using U = UIUnitResearch;
    using K = eng::WidgetKind;
    static const BindTable<U> table{
        Bind::OnClick("btnClose", &U::Close),
        Bind::Text("txtTitle", &U::txtTitle),
        Bind::Part(kList, &U::svf_),
        Bind::Widget(eng::WidgetRow{kRow, K::Registered, "UIUnitResearchItem"}, &U::goItem_),
    };
    return table;
}

// How the widgets are laid out: the researches are a list of whole rows: the filler fills a scroll view with a list's
// room, one row (nine lines of the made-up grid) after another, from a hidden row.
const LayoutHintTable& UIUnitResearch::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using V = eng::LayoutValue;
        // The scroll view is a child of the list part, so its path starts with the list's name and
        // changes with it.
        const std::string view = std::string(kList) + "/svView";
        eng::WidgetRow list = HintFor(kList);
        list.values = {{"ScrollView", V::String(view)}, {"CellSize", V::Number(620)}, {"CellSpace", V::Number(10)}};
        eng::WidgetRow row = HiddenHint(kRow);
        return LayoutHintTable{std::move(list), eng::WidgetRow{view, eng::WidgetKind::Svf, {}}, std::move(row)};
    }();
    return hints;
}

void UIUnitResearch::RegisterClass() {
    RegisterBoundWithHints<UIUnitResearch, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIUnitResearch::Awake() {
    CGameUI::Awake();
    // The template only serves as the pattern for rows and must not show up as a row itself.
    if (eng::SceneObject* item = goItem_.get()) {
        item->SetActive(false);
    }
}

void UIUnitResearch::OnUIEnable() {
    if (uicontext) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
        // or missing context leaves the former building in place.
        if (const auto* b = std::any_cast<std::shared_ptr<BuildingData>>(&uicontext->customContex); b && *b) {
            buildingData_ = *b;
        }
    }
    RefreshContent(false);
    // Dropping the old handlers first keeps a repeated enable from registering each one twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AcademyUpdateEnd>(
        [this](const EventSender&, const CEvent::AcademyUpdateEnd&) { OnEvent(); });
    RegEventHandler<CEvent::AllianceHelp>([this](const EventSender&, const CEvent::AllianceHelp& e) {
        if (e.type == CEvent::AllianceHelp::eType::Send) {
            OnEvent();
        }
    });
    RegEventHandler<CEvent::BuildingUpdate>([this](const EventSender&, const CEvent::BuildingUpdate&) { OnEvent(); });
}

void UIUnitResearch::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    // A waiting redraw must not run on a closed dialog. Clearing the handle matters too, because
    // OnEvent starts nothing while it is set.
    if (delayCor_) {
        StopRoutine(delayCor_);
        delayCor_ = {};
    }
}

std::vector<std::shared_ptr<AcademyData>> UIUnitResearch::SortedResearches(const BuildingData& building,
                                                                           std::set<int32_t>& logged) {
    std::vector<std::shared_ptr<AcademyData>> out;
    const std::vector<std::shared_ptr<AcademyData>>* list = building.GetCanResearchAcademies();
    if (!list) {
        return out;
    }
    for (const std::shared_ptr<AcademyData>& d : *list) {
        // An entry without its unit row has nothing to show and nothing to sort by: left out, said once.
        if (!d || !d->LocalCfg()) {
            // A null entry, or one without server data, counts as id 0, so all of those share one
            // warning.
            const int32_t id = d && d->ServerData() ? d->ServerData()->type : 0;
            if (logged.insert(id).second) {
                eng::Logger::Write(eng::LogType::Warning,
                                   "UIUnitResearch: research " + std::to_string(id) + " has no unit row; not listed");
            }
            continue;
        }
        // The comparison below reads the stored key, so each key has to be current before sorting
        // starts.
        d->UpdateSortValue();
        out.push_back(d);
    }
    // Stable, so entries with equal keys stay in the building's order and do not swap places
    // between redraws.
    std::stable_sort(out.begin(), out.end(),
                     [](const std::shared_ptr<AcademyData>& a, const std::shared_ptr<AcademyData>& b) {
                         return a->SortValue() < b->SortValue();
                     });
    return out;
}

void UIUnitResearch::RefreshContent(bool bTop) {
    if (!buildingData_) {
        return;
    }
    ++refreshes_;
    if (txtTitle) {
        txtTitle->SetText(buildingData_->GetSelfNameLv());
    }
    // Without a list the title is already updated, but the former rows and datas_ stay as they
    // are.
    if (!buildingData_->GetCanResearchAcademies()) {
        return;
    }
    datas_ = SortedResearches(*buildingData_, logged_);
    ScrollViewFiller* svf = svf_.get();
    if (!svf) {
        return;
    }
    // Only y is reset; the content keeps its x and z.
    if (bTop && svf->ScrollView) {
        if (eng::RectTransform* content = svf->ScrollView->content()) {
            const eng::Vector3 p = content->LocalPosition();
            content->SetLocalPosition({p.x, 0, p.z});
        }
    }
    svf->SetTemplate(goItem_.get());
    svf->SetItemsParams(ScrollItemList(datas_));
    svf->RefreshItems(true);
}

void UIUnitResearch::OnEvent() {
    if (!delayCor_) {
        delayCor_ = StartRoutine(DelayRefresh());
    }
}

eng::Routine UIUnitResearch::DelayRefresh() {
    co_await eng::NextFrame{};
    // Cleared before the redraw, so an event raised while it runs can schedule another one.
    delayCor_ = {};
    RefreshContent(true);
}

}  // namespace wendle
