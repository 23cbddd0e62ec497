// The medal attribute summary dialog.
#include "heroes/ui/medals/UIMedalAttr.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "config/ConfigHelper.h"
#include "config/tables/JCEffect.gen.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "heroes/ui/PlainTemplateRows.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Each showing sums the abilities and world-map buffs of the active medals by attribute group and
// target, turns the sums into text lines for each group, builds one tab for each group and lists
// the lines of the current tab. The steps depend on their order: the tabs take their keys from the
// finished line map, and the list finds its group through those tab keys. Tabs and lines are
// cloned from hidden templates and kept, so a later showing hides them all and reuses as many as
// it needs.
constexpr const char* kTargetColour = "<color=#00A8D7>";
constexpr const char* kTab = "btnTemp";          ///< the hidden tab template
constexpr const char* kTabBar = "goTabContent";  ///< the tab bar the tabs are cloned into
/// A tab's label, bound through the tab's own link.
struct Tab {
    eng::Ref<eng::Text> title;

    static const BindTable<Tab>& Bindings() {
        static const BindTable<Tab> table = {
            Bind::Text("txtTitle", &Tab::title),
        };
        return table;
    }
};

}  // namespace

void UIMedalAttr::AttrData::UpdateValue(int32_t ability, float value) {
    const auto [it, added] = _abilityValue.emplace(ability, value);
    if (!added) {
        it->second += value;
    }
}

void UIMedalAttr::AttrData::UpdateValue(const eng::OrderedMap<int32_t, SlgBuffData>& slgBuff) {
    for (const auto& entry : slgBuff) {
        const auto found = _slgBuff.find(entry.first);
        if (found == _slgBuff.end()) {
            // A copy: the summing must never change the medal's own buff.
            _slgBuff.emplace(entry.first, SlgBuffData(entry.second));
        } else {
            found->second.AddBuffValue(entry.second);
        }
    }
}

std::vector<std::string> UIMedalAttr::AttrData::BuffDes() const {
    std::vector<std::string> lines;
    // The hidden target is still summed like the others; it is dropped here, where the text is
    // made.
    if (target == kHiddenTarget) {
        return lines;
    }
    const std::shared_ptr<JCEffect> effects = ConfigHelper::CfgEffect();
    for (const auto& [ability, value] : _abilityValue) {
        // An ability without a row in the effect table has no description to format, so it gives
        // no line.
        const JCEffectData* row = effects ? effects->GetEffectData(ability) : nullptr;
        if (!row) {
            continue;
        }
        lines.push_back(kTargetColour + Util::GetBuffTargetName(target) + ":</color>" +
                        Localization::GetText(row->Des(), Util::GetBuffValue(*row, value, false)));
    }
    // Pointers into the map avoid copying the buffs for the sort; they hold because the map does
    // not change in this method.
    std::vector<const SlgBuffData*> buffs;
    for (const auto& entry : _slgBuff) {
        buffs.push_back(&entry.second);
    }
    // The pointers arrive in buff id order, and the stable sort keeps that order among equals: ids
    // 5 and 9 with the same Order() stay 5, then 9.
    if (buffs.size() >= 2) {
        std::stable_sort(buffs.begin(), buffs.end(),
                         [](const SlgBuffData* a, const SlgBuffData* b) { return a->Order() < b->Order(); });
    }
    for (const SlgBuffData* buff : buffs) {
        lines.push_back(kTargetColour + buff->Name() + ":</color>" + buff->StrValue(true));
    }
    return lines;
}

// The keys stand in group order, group 1 first; InitTab looks them up with the group number minus
// one.
UIMedalAttr::UIMedalAttr()
    : _tabLangKey{"medal_text_43", "medal_text_44", "medal_text_45", "medal_text_46", "medal_text_47"} {}

// The medal attributes' widgets, each named once: the tab bar with its hidden tab, the lines' parent with the hidden
// line, the empty tip, the return button (hidden) and the two ways out (each destroys the dialog).
const BindTable<UIMedalAttr>& UIMedalAttr::Bindings() {
    static const BindTable<UIMedalAttr> table = [] {
        using U = UIMedalAttr;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Part(kTabBar, &U::_goTapGroup),
            Bind::Widget(eng::WidgetRow{kTab, K::Registered, "UILink"}, &U::_tabBtnItem),
            Bind::Object("goAttrContent", &U::_goAttrContent),
            Bind::Widget(eng::WidgetRow{"goAttrItem", K::Txt, {}}, &U::_attrItem),
            Bind::Object("goTip", &U::_goTip),
            Bind::Button("btnReturn", &U::btnReturn_),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::Dispose),
        };
    }();
    return table;
}

// How the widgets are laid out: the tab bar's group standing the tabs cloned into it side by side, and the hidden tab
// template (a tab button) with its label.
const LayoutHintTable& UIMedalAttr::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable out{
            eng::WidgetRow{kTabBar, eng::WidgetKind::Registered, "TabButtonGroup", {"HorizontalLayoutGroup"}}};
        Append(out, PlainTemplateRows(kTab, WidgetRows(Tab::Bindings()), {"Image", "Button", "TabButton"}));
        return out;
    }();
    return hints;
}

void UIMedalAttr::RegisterClass() {
    RegisterBoundWithHints<UIMedalAttr, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// The tab and the line are templates to clone from, and the return button is not used by this
// dialog, so all three start hidden.
void UIMedalAttr::Awake() {
    CGameUI::Awake();
    widget_show::SetShown(_tabBtnItem.get(), false);
    widget_show::SetShown(_attrItem.get(), false);
    widget_show::SetShown(btnReturn_.get(), false);
}

void UIMedalAttr::OnUIEnable() {
    if (TabButtonGroup* tabs = _goTapGroup.get()) {
        // Added on each enable and removed on each disable; without the removal, a click after a
        // second showing would be handled twice.
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UIMedalAttr::OnTabClick));
    }
    ShowContent();
}

void UIMedalAttr::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    if (TabButtonGroup* tabs = _goTapGroup.get()) {
        tabs->TabClickEvent.RemoveAllListeners();
    }
}

// The last call goes through OnTabClick with the stored index, which brings back the tab of the
// previous showing.
void UIMedalAttr::ShowContent() {
    InitAllAttrInfo();
    InitTab();
    OnTabClick(_curShowIndex);
}

// Only an index that differs from the group's moves the group, and the stored index is read back
// from the group afterwards. The list is refilled in either case, because ShowContent relies on
// this call to show fresh sums even when the tab stays the same.
void UIMedalAttr::OnTabClick(int32_t index) {
    if (TabButtonGroup* tabs = _goTapGroup.get(); tabs && index != tabs->CurIndex()) {
        tabs->SetCurIndex(index);
        _curShowIndex = tabs->CurIndex();
    }
    InitAttrList();
}

void UIMedalAttr::InitAllAttrInfo() {
    _allTabAttrs.clear();
    std::map<int32_t, std::map<int32_t, AttrData>> groups;  // group -> target -> sums
    MedalMgr* mgr = MedalMgr::Instance();
    for (const int32_t id : mgr->GetAllMedal(0)) {
        const std::shared_ptr<MedalData> medal = mgr->GetMedalData(id);
        if (!medal) {
            continue;
        }
        // The group's entry is made before the active check, so a group whose medals are all
        // inactive still gets a tab, with the empty tip in place of lines.
        std::map<int32_t, AttrData>& group = groups[medal->AttrGroup()];
        if (!medal->IsActive()) {
            continue;
        }
        // A medal gives its full abilities to each of its targets: ability 7 at 0.5 with targets 1
        // and 2 adds 0.5 to both sums, it is not split.
        const std::map<int32_t, float> abilities = medal->GetAllAbility();
        for (const int32_t target : medal->GetAllTarget()) {
            // AttrData has no default constructor, so operator[] would not compile here;
            // try_emplace builds it from the target when absent and otherwise returns the existing
            // sums.
            AttrData& data = group.try_emplace(target, target).first->second;
            for (const auto& [ability, value] : abilities) {
                data.UpdateValue(ability, value);
            }
        }
        // World-map buffs have no hero target, so they are gathered under -1. The map is ordered
        // by target, which puts their lines ahead of those of any target from 0 up.
        group.try_emplace(kSlgTarget, kSlgTarget).first->second.UpdateValue(medal->GetAllSlgAbility());
    }
    for (const auto& [group, targets] : groups) {
        // Taking the reference creates the group's entry even when the loop below adds no line to
        // it.
        std::vector<std::string>& lines = _allTabAttrs[group];
        for (const auto& [target, data] : targets) {
            for (std::string& line : data.BuffDes()) {
                lines.push_back(std::move(line));
            }
        }
    }
}

void UIMedalAttr::InitTab() {
    for (const eng::Ref<UILink>& tab : _listTabItem) {
        widget_show::SetShown(tab.get(), false);
    }
    _tabKeys.clear();
    for (const auto& entry : _allTabAttrs) {
        _tabKeys.push_back(entry.first);
    }
    TabButtonGroup* tabs = _goTapGroup.get();
    for (size_t i = 0; i < _tabKeys.size(); ++i) {
        // A failed copy still adds a null entry, so the loop ends and list positions keep matching
        // key positions; the null check below skips such a tab.
        while (_listTabItem.size() <= i && _tabBtnItem && tabs) {
            eng::SceneObject* copy = eng::Instantiate(*_tabBtnItem, &tabs->transform());
            if (copy) {
                copy->SetName("tab" + std::to_string(_listTabItem.size()));
            }
            _listTabItem.emplace_back(copy ? copy->GetComponent<UILink>() : nullptr);
        }
        UILink* tab = i < _listTabItem.size() ? _listTabItem[i].get() : nullptr;
        if (!tab) {
            continue;
        }
        widget_show::SetShown(tab, true);
        const int32_t group = _tabKeys[i];
        // Groups 1 to 5 have titles of their own: group 3 takes index 2, "medal_text_45". Any
        // other number, such as 6, gets the general title with the number as its argument.
        widget_show::SetText(BindRow<Tab>(tab).title.get(),
                             group >= 1 && group <= static_cast<int32_t>(_tabLangKey.size())
                                 ? Localization::GetText(_tabLangKey[static_cast<size_t>(group - 1)])
                                 : Localization::GetText("ui_medal_atte_title_{0}", group));
    }
    // Comes last, once the clones exist and the unused tabs are hidden.
    if (tabs) {
        tabs->ReInit();
    }
}

void UIMedalAttr::InitAttrList() {
    for (const eng::Ref<eng::Text>& line : _listAttrItem) {
        widget_show::SetShown(line.get(), false);
    }
    // Without groups there is nothing to index, and size() - 1 below would wrap around to a huge
    // value.
    if (_tabKeys.empty()) {
        return;
    }
    widget_show::SetShown(_goTip.get(), false);
    // The stored index can outlive the tabs it was chosen from: index 4 with three groups becomes
    // 2. A negative index is raised to 0 before the cast, which would otherwise turn it into a
    // huge number and select the last group.
    const size_t index = std::clamp<size_t>(static_cast<size_t>(std::max(_curShowIndex, 0)), 0, _tabKeys.size() - 1);
    const std::vector<std::string>& lines = _allTabAttrs[_tabKeys[index]];
    widget_show::SetShown(_goTip.get(), lines.empty());
    for (size_t k = 0; k < lines.size(); ++k) {
        // Lines are cloned only when the list is too short: after a tab with 8 lines, one with 5
        // reuses the first 5 and leaves the other 3 hidden.
        while (_listAttrItem.size() <= k && _attrItem && _goAttrContent) {
            eng::SceneObject* copy = eng::Instantiate(*_attrItem, &_goAttrContent->transform());
            _listAttrItem.emplace_back(copy ? copy->GetComponent<eng::Text>() : nullptr);
        }
        eng::Text* text = k < _listAttrItem.size() ? _listAttrItem[k].get() : nullptr;
        widget_show::SetShown(text, true);
        widget_show::SetText(text, lines[k]);
    }
}

}  // namespace wendle
