// The weapon center dialog: lazily attached pages, the catalogue, the weapon tip and the rule.
#include "hall/weapons/UIWeaponCenter.h"

#include <string>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/weapons/WeaponData.h"
#include "base/weapons/WeaponMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/weapons/UIWeaponCenterDH.h"
#include "hall/weapons/UIWeaponCenterHC.h"
#include "hall/weapons/UIWeaponCenterYF.h"
#include "hall/weapons/UIWeaponCenterZP.h"
#include "hall/weapons/UIWeaponOutputItem.h"
#include "hall/weapons/WeaponWidgets.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIAttach.h"
#include "ui/framework/UIWaiting.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPopupRule.h"

namespace wendle {
namespace {

// Runs the weapon center dialog: tab pages attached on first visit, a weapon catalogue that takes
// their place, and a weapon tip. SwitchPage either shows a page already held in _funAttach or
// starts loading it; OnAttachUI then stores the loaded page and calls SwitchPage again to show it.
// The catalogue and the tip are opened by events, handled only while the dialog is enabled. The
// close button leaves the catalogue first and closes the dialog only when the catalogue is not
// showing.
[[maybe_unused]] const bool kRegistered = [] {
    UIWeaponCenter::RegisterClass();
    return true;
}();

constexpr float kLoadingSeconds = 2;  ///< the longest the loading screen shows for a page

constexpr const char* kTabs = "goTabs";            ///< the tab bar
constexpr const char* kContainer = "goContainer";  ///< the pages' container

}  // namespace

// The dialog's widgets, each named once: the title, the tab bar, the pages' container, the output block with its first
// cell, the weapon tip (a press on it hides it) and the two buttons.
const BindTable<UIWeaponCenter>& UIWeaponCenter::Bindings() {
    // Built on the first call and kept for the program's life, so the reference returned stays
    // valid.
    static const BindTable<UIWeaponCenter> table = [] {
        using K = eng::WidgetKind;
        using D = UIWeaponCenter;
        const std::string output = "goOutput";
        const std::string tips = "goWeaponTips";
        return BindTable<D>{
            Bind::Text("txtTitle", &D::_txtTitle),
            Bind::Part(kTabs, &D::_tabs),
            Bind::Object(kContainer, &D::_goContainer),
            Bind::Object(output, &D::_goOutput),
            Bind::Part(output + "/UIWeaponOutputItem", &D::_outputItem),
            Bind::Widget(eng::WidgetRow{tips, K::Btn, {}}, &D::_goWeaponTips, &D::HideWeaponTips),
            Bind::Text(tips + "/txtWeaponTips", &D::_txtWeaponTips),
            Bind::OnClick("btnClose", &D::OnClickClose),
            Bind::OnClick("btnRule", &D::OnClickRule),
        };
    }();
    return table;
}

// How the widgets are laid out: a tab per page, and the pages' container is the page area, where a page is attached.
const LayoutHintTable& UIWeaponCenter::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow tabs = HintFor(kTabs);
        tabs.tabs = kTabCount;
        tabs.tabType = "TabButton";
        eng::WidgetRow container = HintFor(kContainer);
        container.area = true;
        return LayoutHintTable{std::move(tabs), std::move(container)};
    }();
    return hints;
}

void UIWeaponCenter::RegisterClass() {
    RegisterBoundWithHints<UIWeaponCenter, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIWeaponCenter::Awake() {
    CGameUI::Awake();
    weapons::SetActive(_goOutput, false);
    weapons::SetActive(_goWeaponTips, false);
    if (TabButtonGroup* tabs = _tabs.get()) {
        // Added here and not in OnUIEnable, which can run many times and would add another
        // listener on each opening.
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UIWeaponCenter::OnClickTab));
    }
    TitleFromBuilding();
}

// Also called when the catalogue closes, to put the building's name back over the catalogue title.
// Without building data the title stays as it is.
void UIWeaponCenter::TitleFromBuilding() {
    if (BuildingMgr* buildings = BuildingMgr::Instance()) {
        if (auto building = buildings->GetBuildingData(kBuildingType)) {
            weapons::SetText(_txtTitle, building->Name());
        }
    }
}

void UIWeaponCenter::OnUIEnable() {
    // Opened without a context, the dialog starts on tab 0.
    const int32_t tab = uicontext ? uicontext->tabIndex : 0;
    if (TabButtonGroup* tabs = _tabs.get()) {
        tabs->SetCurIndex(tab);
    }
    // Called directly because OnClickTab ignores the index that is already current, and the line
    // above has just made this one current; the first page would not load.
    SwitchPage(tab);
    // Both handlers are registered on each enable and removed together in OnUIDisable, so the two
    // methods have to stay paired.
    RegEventHandler<CEvent::OpenWeaponOutput>(
        [this](const EventSender&, const CEvent::OpenWeaponOutput&) { ShowOutput(true); });
    RegEventHandler<CEvent::ShowWeaponTips>(
        [this](const EventSender&, const CEvent::ShowWeaponTips& e) { ShowWeaponTips(e.Weapon, e.Pos); });
}

void UIWeaponCenter::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIWeaponCenter::SwitchPage(int32_t i) {
    // True for a page still loading as well as for a loaded one. The loop then shows the page with
    // this index and hides the others, skipping entries whose reference is empty.
    if (_funAttach.contains(i)) {
        for (auto& [idx, page] : _funAttach) {
            if (UIAttach* p = page.get()) {
                weapons::SetActive(&p->GameObject(), idx == i);
            }
        }
        return;
    }
    // The empty entry marks the page as loading, so a second press loads nothing more. A load
    // that fails keeps it: that tab then stays empty while the others go on working.
    _funAttach.emplace(i, eng::Ref<UIAttach>());
    // Reached only on the first visit to a tab. OnAttachUI takes the loading screen down when the
    // load ends, if the time limit has not already done so.
    UIWaiting::Waiting(std::string(UIWaiting::DefaultHint), kLoadingSeconds);
    CUIManager* mgr = CUIManager::Current();
    if (!mgr) {
        return;
    }
    // The case number must equal the page's own GetAttachIdx, because OnAttachUI files the page
    // under that index. If they differed, the entry added above would stay empty and its tab would
    // show nothing.
    switch (i) {
        case 0:
            mgr->AttachUI<UIWeaponCenterYF>(this, _goContainer.get());
            break;
        case 1:
            mgr->AttachUI<UIWeaponCenterZP>(this, _goContainer.get());
            break;
        case 2:
            mgr->AttachUI<UIWeaponCenterHC>(this, _goContainer.get());
            break;
        case 3:
            mgr->AttachUI<UIWeaponCenterDH>(this, _goContainer.get());
            break;
        default:
            break;  // no page for that index
    }
}

void UIWeaponCenter::OnAttachUI(UIAttach* uiAttach) {
    // Closed before the null test, so a failed load does not leave the loading screen up.
    UIWaiting::WaitingClose();
    if (!uiAttach) {
        eng::Logger::Write(eng::LogType::Warning, "UIWeaponCenter: a page did not load; its tab stays empty");
        return;
    }
    const int32_t idx = uiAttach->GetAttachIdx();
    // Must come before SwitchPage. For tab 2, the first press adds an empty entry and starts the
    // load; this line fills the entry, and the second SwitchPage finds index 2 and shows the page
    // instead of loading it again.
    _funAttach[idx] = eng::Ref<UIAttach>(uiAttach);
    SwitchPage(idx);
}

void UIWeaponCenter::OnClickTab(int32_t index) {
    TabButtonGroup* tabs = _tabs.get();
    // A press on the current tab, or a dialog without a tab bar, changes nothing.
    if (!tabs || index == tabs->CurIndex()) {
        return;
    }
    tabs->SetCurIndex(index);
    SwitchPage(index);
}

// The catalogue and the pages with their tab bar are never switched on together: each call shows
// one side and hides the other, and sets the title to match.
void UIWeaponCenter::ShowOutput(bool bShow) {
    _bShowOutput = bShow;
    weapons::SetActive(_goContainer, !bShow);
    weapons::SetActive(_tabs, !bShow);
    weapons::SetActive(_goOutput, bShow);
    if (!bShow) {
        TitleFromBuilding();
        return;
    }
    weapons::SetText(_txtTitle, Localization::GetText("wc_hint1"));
    if (outputBuilt_) {
        return;
    }
    // The cells are built and filled on the first opening only; later openings change just the
    // visibility and the title.
    outputBuilt_ = true;
    const WeaponMgr::WeaponList all = WeaponMgr::Instance()->GetAllWeaponDatas();
    weapons::GrowCells(_outputItems, _outputItem.get(), all.size());
    // Bounded by both sizes, since the number of cells need not match the number of weapons. With
    // 5 cells and 3 weapons, cells 0 to 2 are filled.
    for (size_t k = 0; k < _outputItems.size() && k < all.size(); ++k) {
        if (UIWeaponOutputItem* cell = _outputItems[k].get()) {
            cell->SetShowData(all[k]);
        }
    }
}

void UIWeaponCenter::OnClickClose() {
    // With the catalogue open, the first press returns to the pages and a second one closes the
    // dialog.
    if (_bShowOutput) {
        ShowOutput(false);
        return;
    }
    Close();
}

void UIWeaponCenter::OnClickRule() { UIPopupRule::ShowRule("wc_help"); }

// Writes the name, the attributes at the current level and, below the maximum, those of the next
// level. A weapon at level 3 lists levels 3 and 4; at its maximum the next-level part is left out,
// so no level past the last is asked for.
std::string UIWeaponCenter::WeaponTipText(WeaponData& weapon) {
    std::string text =
        weapon.Name() + "\n" + Localization::GetText("wc_descriptin4") + weapon.GetShowAttrStr(weapon.Level()) + "\n";
    if (!weapon.IsMaxLevel()) {
        text += Localization::GetText("wc_descriptin5") + weapon.GetShowAttrStr(weapon.Level() + 1);
    }
    return text;
}

void UIWeaponCenter::ShowWeaponTips(const std::shared_ptr<WeaponData>& weapon, eng::Vector3 pos) {
    // An event without a weapon leaves the tip as it was, whether shown or hidden.
    if (!weapon) {
        return;
    }
    const std::string text = WeaponTipText(*weapon);
    if (eng::SceneObject* tips = _goWeaponTips.get()) {
        weapons::SetActive(tips, true);
        tips->transform().SetPosition(pos);
    }
    weapons::SetText(_txtWeaponTips, text);
}

void UIWeaponCenter::HideWeaponTips() { weapons::SetActive(_goWeaponTips, false); }

}  // namespace wendle
