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
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroCom.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroItem.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroSKillItem.h"
#include "worldmap/ui/reports/UISLGBattleLogKillUnitCom.h"
#include "worldmap/ui/reports/UISLGBattleLogKillUnitKillItem.h"
#include "worldmap/ui/reports/UISLGBattleLogLayout.h"
#include "worldmap/ui/reports/UISLGBattleLogUnitTypeItem.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

struct ContentSlot {
    eng::Ref<eng::RectTransform> content;  ///< the open dialog's "goLogContent"
    eng::Ref<UISLGBattleLogKill> owner;    ///< the dialog it belongs to
};

eng::RectTransform* RectOf(eng::SceneObject* o) {
    return o ? dynamic_cast<eng::RectTransform*>(&o->transform()) : nullptr;
}

/// A hero card of a hero row, with its skill cells' template and parent.
void AddHeroCard(std::vector<eng::WidgetRow>& w, const std::string& card) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    eng::WidgetRow widgetRow{card, K::Registered, "UISLGBattleLogKillHeroInfoItem"};
    widgetRow.values = {{"_goTemp", V::String(card + "/goSkillTemp")}, {"_goContent", V::String(card + "/goSkills")}};
    w.push_back(std::move(widgetRow));
    w.push_back({card + "/goSkills", K::Go, ""});
    eng::WidgetRow skill{card + "/goSkillTemp", K::Registered, "UISLGBattleLogKillHeroSKillItem"};
    skill.inactive = true;
    skill.values = {{"_imgSkill", V::String(card + "/goSkillTemp/imgSkill")}};
    w.push_back(std::move(skill));
    w.push_back({card + "/goSkillTemp/imgSkill", K::Btn, ""});
}

}  // namespace

// The dialog's widgets, each named once: the mask and the close button close it; the scrolling content, the hero
// part with its row template and two cards, and the participant part with its row template.
const BindTable<UISLGBattleLogKill>& UISLGBattleLogKill::Bindings() {
    static const BindTable<UISLGBattleLogKill> table = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        using U = UISLGBattleLogKill;
        BindTable<U> t{
            widget_put::Click<U>(eng::WidgetRow{"imgMask", K::Img, ""}, &U::Dispose),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::Widget(eng::WidgetRow{"goLogContent", K::Registered, "VerticalLayoutGroup"}, &U::_goLogContent)};
        // The rows each part lays out below its own row, appended after it.
        std::vector<eng::WidgetRow> w;
        const auto flush = [&t, &w] {
            for (eng::WidgetRow& r : w) {
                t.emplace_back(std::move(r));
            }
            w.clear();
        };
        // The hero part.
        t.push_back(
            Bind::Widget(UISLGBattleLogLayout::Linked("goHeroKill", {"UISLGBattleLogKillHeroCom"},
                                                      {"goHeroTemp", "goContent", "imgState", "btnDesc", "btnShow"}),
                         &U::_heroCom));
        const std::string row = "goHeroKill/goHeroTemp";
        eng::WidgetRow heroRow{row, K::Registered, "UISLGBattleLogKillHeroItem"};
        heroRow.inactive = true;
        heroRow.values = {{"_selfHero", V::String(row + "/goSelf")}, {"_targetHero", V::String(row + "/goTarget")}};
        w.push_back(std::move(heroRow));
        AddHeroCard(w, row + "/goSelf");
        AddHeroCard(w, row + "/goTarget");
        UISLGBattleLogLayout::AddChildren(w, "goHeroKill", {"goContent", "imgState", "btnDesc", "btnShow"});
        flush();
        // The participant part.
        t.push_back(Bind::Widget(UISLGBattleLogLayout::Linked("goUnitKill", {"UISLGBattleLogKillUnitCom"},
                                                              {"goUnitTemp", "goSelfContent", "goTargetContent"}),
                                 &U::_unitCom));
        const std::string unit = "goUnitKill/goUnitTemp";
        eng::WidgetRow unitRow{unit, K::Registered, "UISLGBattleLogKillUnitItem"};
        unitRow.inactive = true;
        unitRow.values = {{"_goUnitInfo", V::String(unit + "/goUnitInfo")},
                          {"_goUnitKillTemp", V::String(unit + "/goLineTemp")},
                          {"_btnShow", V::String(unit + "/btnShow")}};
        w.push_back(std::move(unitRow));
        w.push_back({unit + "/btnShow", K::Btn, ""});
        eng::WidgetRow byType{unit + "/goUnitInfo", K::Registered, "UISLGBattleLogUnitItem"};
        byType.refLists = {
            {"_allUnitTypeItems",
             {unit + "/goUnitInfo/goType1", unit + "/goUnitInfo/goType2", unit + "/goUnitInfo/goType3"}}};
        w.push_back(std::move(byType));
        for (const char* type : {"goType1", "goType2", "goType3"}) {
            w.push_back({unit + "/goUnitInfo/" + type, K::Registered, "UISLGBattleLogUnitTypeItem"});
        }
        eng::WidgetRow line{unit + "/goLineTemp", K::Registered, "UISLGBattleLogKillUnitKillItem"};
        line.inactive = true;
        w.push_back(std::move(line));
        UISLGBattleLogLayout::AddChildren(w, "goUnitKill", {"goSelfContent", "goTargetContent"});
        flush();
        return t;
    }();
    return table;
}

void UISLGBattleLogKill::RegisterClass() {
    DialogRegistry::RegisterBound<UISLGBattleLogKill, CGameUI>(kResKey, true, Bindings());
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
