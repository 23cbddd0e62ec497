// The information panel of the alliance dialog: its tab bar, the record's arrival, the tab choice and the chat.
#include "alliance/ui/UIAllianceInfo.h"

#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/UIAlliance.h"
#include "app/ports/FeatureGatePorts.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/TabButton.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using T = UIAllianceInfo;

/// A panel reference: optional, so a layout made before its type is registered leaves it empty.
eng::UiField PanelRef(const char* name, const char* type, eng::Ref<eng::Component> T::*member) {
    // The getter and setter capture the member pointer, so one helper serves all five panels. They
    // are held as plain components here; `InfoTabData::Panel` casts them to the panel interface
    // when they are used.
    eng::UiField f = eng::fields::ComponentRef<T, eng::Component>(
        name, type, [member](const T& t) { return (t.*member).get(); },
        [member](T& t, eng::Component* c) { t.*member = c; });
    f.optional = true;
    return f;
}

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceInfo",
                      {
                          PanelRef("_baseInfo", "UIAllianceBaseInfo", &T::_baseInfo),
                          PanelRef("_city", "UIAllianceCity", &T::_city),
                          PanelRef("_boss", "UIAllianceBoss", &T::_boss),
                          PanelRef("_war", "UIAllianceWarCom", &T::_war),
                          PanelRef("_message", "UIAllianceMessage", &T::_message),
                          MemberComponentRef<TabButtonGroup, &T::_tabBtns>("_tabBtns", "TabButtonGroup"),
                          MemberObjectRef<&T::_tabBtnTemp>("_tabBtnTemp"),
                          MemberComponentRef<eng::Button, &T::_btnChat>("_btnChat", "Button"),
                      });
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Read from the player's data on each call, so joining or leaving an alliance shows at the next
// `IntiTab`.
int64_t OwnAllianceId() { return SelfPlayerInfo::Instance()->GetPlayerInfo().UnionId(); }

}  // namespace

// The panels stay empty here because the layout fields are not filled yet; `Awake` adds them. The
// order inside `_tabShow` is the order on the bar, so a position is not a tab type: the message
// board is at position 4 for the own alliance but at position 1 for any other.
UIAllianceInfo::UIAllianceInfo() {
    _infoTabData[InfoTabType::Info] = TabData{InfoTabType::Info, "union_manage", {}};
    _infoTabData[InfoTabType::City] = TabData{InfoTabType::City, "union_city", {}};
    _infoTabData[InfoTabType::Boss] = TabData{InfoTabType::Boss, "union_boss_tips2", {}};
    _infoTabData[InfoTabType::War] = TabData{InfoTabType::War, "ui_alliance_war_0", {}};
    _infoTabData[InfoTabType::Message] = TabData{InfoTabType::Message, "union_message_1", {}};
    _tabShow[PanelShowType::Mine] = {InfoTabType::Info, InfoTabType::City, InfoTabType::Boss, InfoTabType::War,
                                     InfoTabType::Message};
    _tabShow[PanelShowType::Other] = {InfoTabType::Info, InfoTabType::Message};
}

void UIAllianceInfo::Awake() {
    if (_tabBtns) {
        _tabBtns->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>([this](int32_t i) { OnTabClick(i); }));
    }
    if (_btnChat) {
        _btnChat->onClick.AddListener([this] { OnClickChat(); });
    }
    // These must be set before the first `IntiTab`, which copies the tab data into `_curShowTab`.
    // A panel put in later would be missing from the tabs already copied.
    _infoTabData[InfoTabType::Info].panelClass = _baseInfo.get();
    _infoTabData[InfoTabType::City].panelClass = _city.get();
    _infoTabData[InfoTabType::Boss].panelClass = _boss.get();
    _infoTabData[InfoTabType::War].panelClass = _war.get();
    _infoTabData[InfoTabType::Message].panelClass = _message.get();
    // Registered with this panel as the owner, which is the key that `Dispose` and `OnDestroy` use
    // to drop the subscription.
    CEventManager::RegEventHandler<CEvent::AllianceInfo>(
        this, [this](const EventSender&, const CEvent::AllianceInfo& e) { AllianceInfo(e.allianceInfo); });
}

void UIAllianceInfo::OnDestroy() { CEventManager::UnregEventHandler(this); }

// The parameter is stored first, since `IntiTab` derives the kind of alliance from it and
// `AllianceInfo` matches the incoming record against it. The request goes out last, when the bar
// is built and hidden. Without a parameter the bar stays hidden and nothing is requested.
void UIAllianceInfo::Show(std::shared_ptr<UIAllianceOpenParam> param) {
    _param = std::move(param);
    IntiTab();
    SetShown(_tabBtns.get(), false);
    if (_param) {
        AllianceMgr::Instance()->ReqAllianceInfo(_param->allianceID, _param->allianceName);
    }
}

void UIAllianceInfo::Dispose() {
    CEventManager::UnregEventHandler(this);
    // Goes through every tab, not only those on the bar now; a tab whose panel is missing gives
    // null and is skipped.
    for (auto& [type, tab] : _infoTabData) {
        if (IUIAllianceInfo* panel = tab.Panel()) {
            panel->Dispose();
        }
    }
    if (_tabBtns) {
        _tabBtns->HideAll();
    }
}

// Runs twice for one opening: from `Show`, before the record is known, and from `AllianceInfo`
// when it arrives. It therefore has to be repeatable: it hides the old buttons and the shown
// panel, then fills the bar again, reusing the buttons that exist. It selects no panel;
// `OnTabClick` does that.
void UIAllianceInfo::IntiTab() {
    _isMineAlliance = _param && _param->allianceID == OwnAllianceId();
    _panelShowType = _isMineAlliance ? PanelShowType::Mine : PanelShowType::Other;
    if (!_tabBtns) {
        return;
    }
    std::vector<eng::Ref<TabButton>> buttons = _tabBtns->Btns();
    for (const auto& b : buttons) {
        SetShown(b.get(), false);
    }
    // Has to come before `_curShowTab` is cleared and the index is reset, because `PanelAt`
    // resolves the old index against the old tabs. Later, the panel that was on screen could no
    // longer be found and would stay visible.
    if (IUIAllianceInfo* shown = _tabBtns->CurIndex() >= 0 ? PanelAt(_tabBtns->CurIndex()) : nullptr) {
        shown->Hide();
    }
    // The own alliance keeps the tab last used. Another alliance starts at the first tab, because
    // a remembered index may not exist there: index 4 fits five tabs but not two.
    if (!_isMineAlliance) {
        _tabBtns->SetCurIndex(0);
    }
    SetShown(_btnChat.get(), _isMineAlliance);
    _curShowTab.clear();
    const std::vector<InfoTabType>& types = _tabShow[_panelShowType];
    for (size_t i = 0; i < types.size(); ++i) {
        const TabData& tab = _infoTabData[types[i]];
        // Added even if no button can be made below, so that positions in `_curShowTab` keep
        // matching `_tabShow`.
        _curShowTab.push_back(tab);
        eng::SceneObject* button = i < buttons.size() && buttons[i] ? &buttons[i]->GameObject() : nullptr;
        // The bar's own buttons are used first and the template is cloned only for positions
        // beyond them. With three buttons and five tabs, positions 3 and 4 get clones named "Tab3"
        // and "Tab4".
        if (!button && _tabBtnTemp) {
            button = eng::Instantiate(*_tabBtnTemp, &_tabBtns->GameObject().transform());
            if (button) {
                // Named by position, as the bar's own buttons are, so a tab can be found by its path.
                button->SetName("Tab" + std::to_string(i));
            }
        }
        if (!button) {
            continue;
        }
        button->SetActive(true);
        if (auto* label = button->GetComponentInChildren<eng::Text>(true)) {
            label->SetText(Localization::GetText(tab.tabNameKey));
        }
    }
    // Comes last, when the buttons have been created, named and switched on.
    _tabBtns->ReInit();
}

// The event reaches this panel for any alliance's record, so one that does not carry the requested
// id is dropped.
void UIAllianceInfo::AllianceInfo(const std::shared_ptr<CJsonAllianceInfo>& record) {
    if (!record || !_param || record->union_id != _param->allianceID) {
        return;
    }
    _param->baseData = record;
    // The bar is built again because the player's own alliance id may have changed since `Show`;
    // this also hides the current panel, which `OnTabClick` below shows again.
    IntiTab();
    SetShown(_tabBtns.get(), true);
    int32_t select = _param->outSelectTabIndex;
    // -1 means that the opener asked for no particular tab: the bar's index is kept, or the first
    // tab is taken if none is chosen yet.
    if (select == -1) {
        select = _tabBtns && _tabBtns->CurIndex() >= 0 ? _tabBtns->CurIndex() : 0;
    }
    OnTabClick(select);
    if (_param) {
        // The opener's choice counts once. If it was 3, the first record opens tab 3; a second
        // record for the same parameter finds -1 and leaves the player on the tab chosen since.
        _param->outSelectTabIndex = -1;
    }
}

void UIAllianceInfo::OnTabClick(int32_t position) {
    // Clicks have no effect until the record has arrived, because the panels are shown with it.
    if (!_param || !_param->baseData || !_tabBtns) {
        return;
    }
    if (position < 0 || static_cast<size_t>(position) >= _curShowTab.size()) {
        eng::Logger::Write(eng::LogType::Warning, "the alliance dialog has no tab " + std::to_string(position));
        return;
    }
    const TabData& tab = _curShowTab[static_cast<size_t>(position)];
    // The war tab leads to the separate hub only when the function is unlocked and the war state
    // is past `Close`. Otherwise it falls through and shows its panel like any other tab. The hub
    // path returns without moving the bar's index.
    if (tab.tabType == InfoTabType::War && FunctionMgrPort::Current()->IsFuncUnlock(kWarFunc, false) &&
        AllianceWarMgr::Instance()->AllianceWarState() > EAllianceWarState::Close) {
        // The hub takes the alliance's record; the alliance dialog goes first, and this panel with it.
        auto context = std::make_shared<UIContex>(std::any(_param->baseData));
        // The context was made before this because it takes the record from `_param`. After the
        // dialog is disposed, the rest of this branch uses only local values.
        if (UIAlliance* dialog = UIAlliance::Instance()) {
            dialog->Dispose();
        }
        if (CUIManager* mgr = CUIManager::Current()) {
            mgr->OpenUI("UIAllianceWar", std::move(context), false);
        }
        return;
    }
    // The old panel is hidden before the index moves, since it is found through that index.
    // Choosing the current tab again skips this step but still shows the panel below, which is how
    // a newly arrived record gets drawn.
    if (position != _tabBtns->CurIndex()) {
        if (IUIAllianceInfo* shown = PanelAt(_tabBtns->CurIndex())) {
            shown->Hide();
        }
        _tabBtns->SetCurIndex(position);
    }
    if (IUIAllianceInfo* panel = PanelAt(_tabBtns->CurIndex(), true)) {
        panel->Show(_param);
    }
}

// Positions are checked against the tabs on the bar now, so the same number can mean another panel
// after `IntiTab`. A position out of range gives null without a log entry, even with `report`. The
// panel is not owned by the caller.
IUIAllianceInfo* UIAllianceInfo::PanelAt(int32_t position, bool report) const {
    if (position < 0 || static_cast<size_t>(position) >= _curShowTab.size()) {
        return nullptr;
    }
    const TabData& tab = _curShowTab[static_cast<size_t>(position)];
    // Null also when the component exists but does not implement the panel interface, because the
    // cast is dynamic.
    IUIAllianceInfo* panel = tab.Panel();
    if (!panel && report) {
        eng::Logger::Write(eng::LogType::Warning, "the alliance tab '" + tab.tabNameKey + "' has no panel");
    }
    return panel;
}

void UIAllianceInfo::OnClickChat() {
    CUIManager* mgr = CUIManager::Current();
    if (!mgr) {
        return;
    }
    // Closing comes before opening, or the chat would be closed along with the rest. Only local
    // values are used from here on, as this panel's dialog is among the windows being closed.
    mgr->CloseAll();
    auto context = std::make_shared<UIContex>();
    context->tabIndex = 1;
    mgr->OpenUI("UIChat", std::move(context), false);
}

}  // namespace wendle
