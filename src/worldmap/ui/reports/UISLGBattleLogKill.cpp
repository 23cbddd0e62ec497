// The kill statistics pop-up: its widget table, the opening with or without a kill record and the shared
// scrolling content every fold rebuilds.
#include "worldmap/ui/reports/UISLGBattleLogKill.h"

#include <any>
#include <string>
#include <vector>

#include "engine/core/GlobalState.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroCom.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroItem.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroSKillItem.h"
#include "worldmap/ui/reports/UISLGBattleLogKillUnitCom.h"
#include "worldmap/ui/reports/UISLGBattleLogKillUnitKillItem.h"
#include "worldmap/ui/reports/UISLGBattleLogUnitTypeItem.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

constexpr const char* kContent = "svLog/goLogContent";              ///< the scrolling content the parts stand in
constexpr const char* kHeroPart = "svLog/goLogContent/goHeroKill";  ///< the hero part
constexpr const char* kUnitPart = "svLog/goLogContent/goUnitKill";  ///< the participant part

struct ContentSlot {
    eng::Ref<eng::RectTransform> content;  ///< the open dialog's "goLogContent"
    eng::Ref<UISLGBattleLogKill> owner;    ///< the dialog it belongs to
};

eng::RectTransform* RectOf(eng::SceneObject* o) {
    return o ? dynamic_cast<eng::RectTransform*>(&o->transform()) : nullptr;
}

}  // namespace

// The dialog's widgets, each named once: the mask and the close button close it; the scrolling content, and the hero
// and participant parts (each part's object carries its own link).
const BindTable<UISLGBattleLogKill>& UISLGBattleLogKill::Bindings() {
    static const BindTable<UISLGBattleLogKill> table = [] {
        using K = eng::WidgetKind;
        using U = UISLGBattleLogKill;
        return BindTable<U>{
            widget_put::Click<U>(eng::WidgetRow{"imgMask", K::Img, ""}, &U::Dispose),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::Widget(eng::WidgetRow{kContent, K::Registered, "VerticalLayoutGroup"}, &U::_goLogContent),
            Bind::Widget(eng::WidgetRow{kHeroPart, K::Registered, "UILink"}, &U::_heroCom),
            Bind::Widget(eng::WidgetRow{kUnitPart, K::Registered, "UILink"}, &U::_unitCom),
        };
    }();
    return table;
}

// How the widgets are laid out: the hero part above the participant part in a scroll view, each part standing its
// widgets one below the other, so an unfolded part pushes the one below it down instead of lying over it, and a
// report longer than the screen scrolls.
const LayoutHintTable& UISLGBattleLogKill::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow view{"svLog", eng::WidgetKind::Registered, "ScrollRect"};
        view.lines = 8;
        LayoutHintTable t{std::move(view)};
        for (auto [part, rows] : {std::pair{kHeroPart, UISLGBattleLogKillHeroCom::Widgets(kHeroPart)},
                                  std::pair{kUnitPart, UISLGBattleLogKillUnitCom::Widgets(kUnitPart)}}) {
            LayoutHintTable own = PartHints(std::move(rows), part);
            own.front().parts.emplace_back("VerticalLayoutGroup");
            Append(t, std::move(own));
        }
        return t;
    }();
    return hints;
}

void UISLGBattleLogKill::RegisterClass() {
    RegisterBoundWithHints<UISLGBattleLogKill, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

UISLGBattleLogKill::UISLGBattleLogKill() = default;

UISLGBattleLogKill::~UISLGBattleLogKill() = default;

void UISLGBattleLogKill::Awake() {
    SingleInstanceUI<UISLGBattleLogKill>::Awake();
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    ContentSlot& slot = eng::Global<ContentSlot>();
    slot.content = RectOf(_goLogContent.get());
    slot.owner = this;
    if (UISLGBattleLogKillHeroCom* heroes = _heroCom.get()) {
        heroes->InitBase();
    }
    if (UISLGBattleLogKillUnitCom* units = _unitCom.get()) {
        units->InitBase();
    }
}

void UISLGBattleLogKill::ClearContent() {
    ContentSlot& slot = eng::Global<ContentSlot>();
    if (slot.owner.get() == this) {
        slot.content = nullptr;
        slot.owner = nullptr;
    }
}

void UISLGBattleLogKill::OnDestroy() {
    ClearContent();
    SingleInstanceUI<UISLGBattleLogKill>::OnDestroy();
}

void UISLGBattleLogKill::Dispose() {
    // The content handle is shared by every fold: cleared here, a fold that comes after the dialog closed rebuilds
    // nothing instead of reaching a destroyed dialog.
    ClearContent();
    CGameUI::Dispose();
}

void UISLGBattleLogKill::OnUIEnable() {
    const auto* record =
        uicontext ? std::any_cast<std::shared_ptr<SlgReportKillData>>(&uicontext->customContex) : nullptr;
    _showData = record ? *record : nullptr;
    widget_show::SetShown(_heroCom.get(), _showData != nullptr);
    widget_show::SetShown(_unitCom.get(), _showData != nullptr);
    if (_showData) {
        ShowInfo();
    }
}

void UISLGBattleLogKill::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISLGBattleLogKill::ShowInfo() {
    if (UISLGBattleLogKillHeroCom* heroes = _heroCom.get()) {
        heroes->Show(_showData);
    }
    if (UISLGBattleLogKillUnitCom* units = _unitCom.get()) {
        units->Show(_showData->selfUnitKillData(), _showData->targetUnitKillData());
    }
}

eng::RectTransform* UISLGBattleLogKill::Content() { return eng::Global<ContentSlot>().content.get(); }

void UISLGBattleLogKill::RebuildLayout() {
    if (eng::RectTransform* content = Content()) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
}

}  // namespace wendle
