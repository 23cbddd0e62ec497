// The base-information tab: its show path, buttons, figures, member list, member menu, edit mode and saving.
#include "alliance/ui/UIAllianceBaseInfo.h"

#include <any>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/UIAllianceEdite.h"
#include "alliance/ui/UIAllianceMemberItem.h"
#include "base/BagMgr.h"
#include "battle/world/BattleTypes.h"
#include "config/items/CItemData.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerManager.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/localization/UILocalization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopMenu.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using T = UIAllianceBaseInfo;
using widget_show::SetShown;
using MemberPtr = std::shared_ptr<CJsonAllianceMember>;

// The top rank, held by the commander. SetOtherBtn reserves disbanding for it, and OnClickItem
// uses it both for offering impeachment and for handing over command.
constexpr int16_t kLeader = 5;
constexpr int16_t kSettingRank = 3;  ///< ranks above this edit the alliance
// While GetVarEndTime returns more than zero for this variable, the invite button is drawn grey
// and InvitePlayer shows the remaining time instead of opening its dialog.
constexpr const char* kInviteVar = "union_i_m";

// The quoted names are the keys by which layout rows set these fields, as Widgets does for
// "_btnOther" and "_popMenu", so a name changed here has to change there too.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIAllianceBaseInfo",
        {
            MemberObjectRef<&T::_goBase>("_goBase"),
            MemberComponentRef<UIAllianceEdite, &T::_goEditor>("_goEditor", "UIAllianceEdite"),
            MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
            MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
            MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"),
            MemberComponentRef<eng::Text, &T::_txtMemberNum>("_txtMemberNum", "Text"),
            MemberComponentRef<eng::Text, &T::_txtHonor>("_txtHonor", "Text"),
            MemberComponentRef<eng::Text, &T::_txtResCoin>("_txtResCoin", "Text"),
            MemberComponentRef<eng::Text, &T::_txtResOil>("_txtResOil", "Text"),
            MemberComponentRef<eng::Text, &T::_txtResUranium>("_txtResUranium", "Text"),
            MemberComponentRef<eng::InputField, &T::_txtDescInput>("_txtDescInput", "InputField"),
            MemberComponentRef<eng::Button, &T::_btnSetting>("_btnSetting", "Button"),
            MemberComponentRef<eng::Button, &T::_btnInfo>("_btnInfo", "Button"),
            MemberComponentRef<eng::Button, &T::_btnOther>("_btnOther", "Button"),
            MemberComponentRef<eng::Button, &T::_btnGift>("_btnGift", "Button"),
            MemberComponentRef<eng::Button, &T::_btnSave>("_btnSave", "Button"),
            MemberComponentRef<eng::Button, &T::_btnStore>("_btnStore", "Button"),
            MemberComponentRef<ScrollViewFiller, &T::_objMembers>("_objMembers", "ScrollViewFiller"),
            MemberComponentRef<UIAllianceMemberItem, &T::_objMemberItem>("_objMemberItem", "UIAllianceMemberItem"),
            MemberComponentRef<UIPopMenu, &T::_popMenu>("_popMenu", "UIPopMenu"),
        });
}

// The constant exists for its initialiser: running it during static initialisation hands
// RegisterFields to the type table without any explicit call from elsewhere.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetText;

// Without a current UI manager the call does nothing. An empty payload becomes a null context
// rather than a context holding an empty value, so dialogs opened by name alone receive nullptr.
void Open(const char* name, std::any payload = {}, bool wait = false) {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI(name, payload.has_value() ? std::make_shared<UIContex>(std::move(payload)) : nullptr, wait);
    }
}

int64_t OwnAllianceId() { return SelfPlayerInfo::Instance()->GetPlayerInfo().UnionId(); }

}  // namespace

// Builds the rows as data only. Each value in `panel` repeats the path of a row returned below,
// and both go through `at`, so a path must be changed in both places or the field points at a
// widget that has no row.
std::vector<eng::WidgetRow> UIAllianceBaseInfo::Widgets(const std::string& root) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    // With root "dlg/base", at("goItem/btnIcon") gives "dlg/base/goItem/btnIcon". It holds `root`
    // by reference, which is fine because it is used only within this call.
    const auto at = [&root](const char* sub) { return root + "/" + sub; };
    eng::WidgetRow panel{root, K::Registered, "UIAllianceBaseInfo"};
    // The buttons and the field a player presses get places of their own, clear of the other tabs' panels.
    panel.values = {{"_btnOther", V::String(at("btnOther"))},    {"_btnSetting", V::String(at("btnSetting"))},
                    {"_btnSave", V::String(at("btnSave"))},      {"_txtDescInput", V::String(at("inputDesc"))},
                    {"_objMembers", V::String(at("svMembers"))}, {"_objMemberItem", V::String(at("goItem"))},
                    {"_popMenu", V::String(at("goPopMenu"))}};
    eng::WidgetRow item{at("goItem"), K::Registered, "UIAllianceMemberItem"};
    // This row is the pattern that Awake hands to the member list as its template, so it starts
    // inactive and is not meant to appear as a member itself.
    item.inactive = true;
    item.values = {{"_imgIcon", V::String(at("goItem/btnIcon"))}, {"btnClick", V::String(at("goItem/btnClick"))}};
    eng::WidgetRow custom{at("goPopMenu/goCustom"), K::Btn, {}};
    custom.inactive = true;
    return {panel,
            {at("btnOther"), K::Btn, {}},
            {at("btnOther/txtLabel"), K::Txt, {}, {"UILocalization"}},
            {at("btnSetting"), K::Btn, {}},
            {at("btnSave"), K::Btn, {}},
            {at("inputDesc"), K::Input, {}},
            {at("svMembers"), K::Registered, "ScrollViewFiller"},
            item,
            {at("goItem/btnIcon"), K::Btn, {}},
            {at("goItem/btnClick"), K::Btn, {}},
            {at("goPopMenu"), K::Img, {}, {"UIPopMenu"}},
            {at("goPopMenu/imgBg"), K::Img, {}},
            {at("goPopMenu/imgBg/btnVisit"), K::Btn, {}},
            {at("goPopMenu/imgBg/btnMore"), K::Btn, {}},
            {at("goPopMenu/imgBg/btnUnion"), K::Btn, {}},
            custom,
            {at("goPopMenu/goCustom/txtKey"), K::Txt, {}, {"UILocalization"}},
            // The two containers stand the menu's buttons one below the other from where it opens.
            {at("goPopMenu/goDown/goContainer"), K::Go, {}, {"VerticalLayoutGroup"}},
            {at("goPopMenu/goUp/goContainerUp"), K::Go, {}, {"VerticalLayoutGroup"}}};
}

// Wires the panel once: list template, button label, listeners, the row callback and two bus
// handlers. The handlers can run before the first Show or after a Show without data, which is why
// both test `_param` before touching anything.
void UIAllianceBaseInfo::Awake() {
    if (_objMembers && _objMemberItem) {
        _objMembers->SetTemplate(&_objMemberItem->GameObject());
    }
    _otherBtnLacal = _btnOther ? _btnOther->GameObject().GetComponentInChildren<UILocalization>(true) : nullptr;
    // The member menu waits hidden until a row opens it: shown, its empty panel would lie over the panel's widgets.
    if (_popMenu) {
        _popMenu->Hide();
    }
    // Clearing the listeners before adding one leaves a single handler per button. Widgets missing
    // from the layout are skipped, so a panel with fewer buttons still works.
    const std::pair<eng::Ref<eng::Button>*, void (T::*)()> buttons[] = {
        {&_btnSetting, &T::OnClickSetting}, {&_btnOther, &T::OnClickOther}, {&_btnSave, &T::OnClickSave}};
    for (const auto& [button, handler] : buttons) {
        if (*button) {
            (*button)->onClick.RemoveAllListeners();
            (*button)->onClick.AddListener([this, h = handler] { (this->*h)(); });
        }
    }
    const std::pair<eng::Ref<eng::Button>*, const char*> openers[] = {
        {&_btnInfo, "UIAllianceState"}, {&_btnGift, "UIAllianceGift"}, {&_btnStore, "UIAllianceWarStorage"}};
    for (const auto& [button, dialog] : openers) {
        if (*button) {
            (*button)->onClick.RemoveAllListeners();
            (*button)->onClick.AddListener([d = dialog] { Open(d); });
        }
    }
    // One callback serves all rows, so the panel whose Awake ran last receives the clicks. It
    // captures a bare `this`, which is why Dispose sets it back to null.
    UIAllianceMemberItem::ClickCallback() = [this](const MemberPtr& m, UIAllianceMemberItem* row) {
        OnClickItem(m, row);
    };
    using Info = CEvent::AllianceInfoChange;
    // A change to the alliance requests the information again for whichever alliance is on
    // display. Password and description changes also confirm with a tip, while rank changes redraw
    // the list at once from the manager's members instead of waiting for the reply.
    CEventManager::RegEventHandler<Info>(this, [this](const EventSender&, const Info& e) {
        if (!_param) {
            return;
        }
        AllianceMgr* mgr = AllianceMgr::Instance();
        mgr->ReqAllianceInfo(_param->allianceID, _param->allianceName);
        if (e.type == Info::eType::Pwd || e.type == Info::eType::Desc) {
            UIPopupTips::ShowLocalized("union_modify_success");
        } else if ((e.type == Info::eType::RankUp || e.type == Info::eType::RankDown) && _param->baseData) {
            // A null list from the manager leaves the members already held in place, and the
            // redraw below then uses those.
            if (const auto* members = mgr->GetMembers()) {
                _param->baseData->member = *members;
            }
            SetAllianceMembers();
        }
    });
    using Ntf = CEvent::AllianceNtf;
    // These notifications carry the player's own alliance, so they are dropped while another one
    // is on display; otherwise its members or figures would be replaced by the player's own.
    CEventManager::RegEventHandler<Ntf>(this, [this](const EventSender&, const Ntf& e) {
        AllianceMgr* mgr = AllianceMgr::Instance();
        if (!_param || !_param->baseData || _param->allianceID != mgr->GetAllianceID()) {
            return;
        }
        if (e.type == Ntf::eType::Member) {
            if (const auto* members = mgr->GetMembers()) {
                _param->baseData->member = *members;
            }
            SetAllianceMembers();
        } else if (e.type == Ntf::eType::Base) {
            // The pointer is replaced rather than the record edited, so SetAllianceBaseInfo has to
            // run afterwards to move `_showAllianceData` to the new record.
            _param->baseData->clan = mgr->GetAllianceBaseInfo();
            SetAllianceBaseInfo();
        }
    });
}

// The bus handlers capture `this` and must be gone before the panel is. Dispose makes the same
// call for the path that closes the panel explicitly.
void UIAllianceBaseInfo::OnDestroy() { CEventManager::UnregEventHandler(this); }

// A config cost of 350 gives 350; a missing config, a missing item or a number of 0 or less gives
// kDefaultImpeachCost.
int64_t UIAllianceBaseInfo::_impeachCost() const {
    const auto config = JCManager::Instance()->GetConfig<JCAllianceConfig>();
    const std::shared_ptr<CItemData> cost = config ? config->GetImpeachCost() : nullptr;
    // A config without the cost reads as an empty item.
    return cost && cost->Number > 0 ? cost->Number : kDefaultImpeachCost;
}

// Returns a reference, so the fallback is a static string that outlives the call when the button
// has no label.
const std::string& UIAllianceBaseInfo::OtherBtnKey() const {
    static const std::string kNone;
    return _otherBtnLacal ? _otherBtnLacal->Key() : kNone;
}

// The order matters: the two flags come first because SetBtnState reads them, then the own or
// foreign branch narrows the buttons SetBtnState has shown. Without data the panel is still
// activated and keeps the new `_param`, but its widgets stay as they were.
void UIAllianceBaseInfo::Show(const std::shared_ptr<UIAllianceOpenParam>& param) {
    _param = param;
    GameObject().SetActive(true);
    if (!_param || !_param->baseData) {
        return;
    }
    _isMainAlliance = _param->allianceID == OwnAllianceId();
    _isHaveAlliance = SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion();
    SetBtnState();
    if (_isMainAlliance) {
        ShowMineAlliance();
    } else {
        ShowOtherAlliance();
    }
    SetAllianceBaseInfo();
    SetAllianceMembers();
}

// Leaving edit mode here makes the next Show start in the viewing state. Nothing typed is sent;
// the next Show with data refills the description from the alliance record.
void UIAllianceBaseInfo::Hide() {
    GameObject().SetActive(false);
    if (_isInEditor) {
        SetEditorState(false);
    }
}

// Blanks the panel before releasing the edit form and the menu, then cuts both routes by which
// outside code could still call into it: the shared row callback and the bus.
void UIAllianceBaseInfo::Dispose() {
    ResetPanel();
    if (_goEditor) {
        _goEditor->Dispose();
    }
    if (_popMenu) {
        _popMenu->Dispose();
    }
    UIAllianceMemberItem::ClickCallback() = nullptr;
    CEventManager::UnregEventHandler(this);
}

// Sets the starting point that ShowMineAlliance and ShowOtherAlliance refine. The type goes back
// to None so that a press does nothing until one of them has chosen an action.
void UIAllianceBaseInfo::SetBtnState() {
    _otherBtnType = None;
    SetShown(_btnOther.get(), true);
    for (const auto* b : {&_btnSetting, &_btnInfo, &_btnGift, &_btnSave, &_btnStore}) {
        SetShown(b->get(), _isMainAlliance);
    }
}

// The player's rank comes from their own entry in the member list. If there is no such entry the
// method stops, and the multi-purpose button keeps the type None.
void UIAllianceBaseInfo::ShowMineAlliance() {
    const auto* own = _param->baseData->member.Find(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId());
    if (!own || !*own) {
        return;
    }
    _playerRank = (*own)->u_rank;
    // Ranks 4 and 5 see the button; rank 3 does not, because the comparison is strict.
    SetShown(_btnSetting.get(), _playerRank > kSettingRank);
    SetOtherBtn();
}

// Joining is offered only to a player without an alliance. For others the button is hidden, though
// its type is still set to Join.
void UIAllianceBaseInfo::ShowOtherAlliance() {
    SetShown(_btnOther.get(), !_isHaveAlliance);
    SetOtherType(Join, "union_join");
}

// Type, label and grey state change together so that the button never reads differently from what
// OnClickOther will do. The default for `grey` also clears the grey look left over from Invite.
void UIAllianceBaseInfo::SetOtherType(int32_t type, const char* key, bool grey) {
    _otherBtnType = type;
    if (_otherBtnLacal) {
        _otherBtnLacal->SetKey(key);
    }
    if (auto* gray = _btnOther ? _btnOther->GameObject().GetComponent<GrayGraphics>() : nullptr) {
        gray->SetGray(grey);
    }
}

// Edit mode wins over rank. Outside it, a commander alone in the alliance gets Disband, while a
// commander with 12 members, or anyone of rank 4 or below, gets Help. It reads `_isInEditor` and
// `_playerRank`, so both must be current before the call.
void UIAllianceBaseInfo::SetOtherBtn() {
    if (_isInEditor) {
        SetOtherType(Invite, "union_inivite", AllianceMgr::Instance()->GetVarEndTime(kInviteVar) > 0);
    } else if (_playerRank < kLeader || _param->baseData->member.size() > 1) {
        SetOtherType(Help, "buy_arrive");
    } else {
        SetOtherType(Disband, "union_destroy");
    }
}

// Takes the record from `_param` afresh each time and keeps it in `_showAllianceData`, which
// JoinAlliance later checks. With no record that pointer becomes null and the widgets keep their
// last contents.
void UIAllianceBaseInfo::SetAllianceBaseInfo() {
    _showAllianceData = _param && _param->baseData ? _param->baseData->clan : nullptr;
    if (!_showAllianceData) {
        return;
    }
    const CJsonAllianceBase& a = *_showAllianceData;
    if (_imgIcon) {
        // The sprite name is built from the flag number: flag 3 loads "u_f3".
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), "u_f" + std::to_string(a.flag));
    }
    SetText(_txtName, a.name);
    SetText(_txtLevel, std::to_string(a.level));
    SetText(_txtMemberNum, std::to_string(a.number) + "/" + std::to_string(a.max_number));
    SetText(_txtHonor, std::to_string(a.honor));
    SetText(_txtResCoin, Util::NumberShort(a.r1));
    SetText(_txtResOil, Util::NumberShort(a.r2));
    SetText(_txtResUranium, Util::NumberShort(a.r5));
    if (_txtDescInput) {
        _txtDescInput->SetText(a.description);
    }
    // New figures that arrive during editing are passed on to the edit form too, so that it works
    // on the same record as the panel.
    if (_isInEditor && _goEditor) {
        _goEditor->Show(_showAllianceData);
    }
}

// The list gets its own copy of the vector, so a later change to `_showMembersData` does not alter
// what the rows are reading. The member records themselves are shared between both vectors.
void UIAllianceBaseInfo::SetAllianceMembers() {
    if (!_param || !_param->baseData) {
        return;
    }
    _showMembersData = _param->baseData->GetMember();
    if (_objMembers) {
        _objMembers->SetItemsParams(ScrollItemList(std::make_shared<std::vector<MemberPtr>>(_showMembersData)));
        _objMembers->RefreshItems(true);
    }
}

// SetEditorState does not touch the multi-purpose button, so it is turned into Invite here, with
// the same label and grey rule as the editing branch of SetOtherBtn.
void UIAllianceBaseInfo::OnClickSetting() {
    SetEditorState(true);
    if (_goEditor && _param && _param->baseData) {
        _goEditor->Show(_param->baseData->clan);
    }
    SetOtherType(Invite, "union_inivite", AllianceMgr::Instance()->GetVarEndTime(kInviteVar) > 0);
}

// Decides by the stored type and not by the label. Help passes the whole open parameter on, and
// None falls through to the default and does nothing.
void UIAllianceBaseInfo::OnClickOther() {
    switch (_otherBtnType) {
        case Join:
            JoinAlliance();
            break;
        case Help:
            Open("UIAllianceSendHelp", std::any(_param));
            break;
        case Disband:
            UIPopupDialog::Open2(Localization::GetText("tip"), Localization::GetText("union_destroy_confirm"),
                                 Localization::GetText("btn_cancel"), Localization::GetText("btn_ok"),
                                 [](EButtonType b) {
                                     // The second button is the one labelled "btn_ok", so
                                     // cancelling sends nothing.
                                     if (b == EButtonType::Button2) {
                                         AllianceMgr::Instance()->ReqDisband();
                                     }
                                 });
            break;
        case Invite:
            InvitePlayer();
            break;
        default:
            break;
    }
}

// Uses the record last shown. The checks run from cheap to costly for the player: a full alliance
// is refused before any password is asked for.
void UIAllianceBaseInfo::JoinAlliance() {
    const std::shared_ptr<CJsonAllianceBase>& a = _showAllianceData;
    if (!a || !_param) {
        return;
    }
    // Reaching the limit already counts as full: 50 of 50 is refused, 49 of 50 goes on.
    if (a->number >= static_cast<int64_t>(a->max_number)) {
        UIPopupTips::ShowLocalized("union_full");
        return;
    }
    // An open alliance is joined at once with an empty password. A locked one goes through the
    // password dialog, which receives `_param` to know which alliance is meant.
    if (a->password.empty()) {
        AllianceMgr::Instance()->ReqJoin(a->password, _param->allianceID, _param->allianceName);
        return;
    }
    Open("UIAllianceEnterPwd", std::any(_param));
}

// Reads the remaining time again, because the grey state was fixed when the button was last set
// and the wait may have ended since. With 0 the dialog opens; with 90 the tip shows that time
// through ToDHM.
void UIAllianceBaseInfo::InvitePlayer() {
    const int32_t t = AllianceMgr::Instance()->GetVarEndTime(kInviteVar);
    if (t < 1) {
        Open("UIAllianceInvite", {}, true);
        return;
    }
    UIPopupTips::Show(Localization::GetText("union_send_invite", Utility::ToDHM(t)));
}

// Swaps the figures for the edit form and lets the description be typed in only while editing.
// Gift and store give way to the form; the multi-purpose button is left to the caller.
void UIAllianceBaseInfo::SetEditorState(bool state) {
    _isInEditor = state;
    if (_txtDescInput) {
        _txtDescInput->SetInteractable(state);
    }
    SetShown(_goBase.get(), !state);
    SetShown(_goEditor.get(), state);
    SetShown(_btnGift.get(), !state);
    SetShown(_btnStore.get(), !state);
}

// Sends only what differs from the current record, so changing the description alone makes one
// request and saving without changes makes none.
void UIAllianceBaseInfo::OnClickSave() {
    SetEditorState(false);
    if (!_param || !_param->baseData || !_param->baseData->clan) {
        return;
    }
    // Has to follow SetEditorState(false): with the flag still set, SetOtherBtn would choose
    // Invite again.
    SetOtherBtn();
    const CJsonAllianceBase& clan = *_param->baseData->clan;
    // Without an edit form the password falls back to the record's own, so the comparison below
    // finds no change.
    const std::string pwd = _goEditor ? _goEditor->GetPwdChange() : clan.password;
    if (pwd != clan.password) {
        AllianceMgr::Instance()->ReqChangePwd(pwd);
    }
    const std::string desc = _txtDescInput ? _txtDescInput->text() : clan.description;
    if (desc != clan.description) {
        // No null test is needed: without the field, `desc` equals the record's description and
        // this branch is not entered. The text was copied into `desc` beforehand, so emptying the
        // field does not affect the request.
        _txtDescInput->SetText("");
        AllianceMgr::Instance()->ReqChangeDesc(desc);
    }
}

// Clears what the widgets show but keeps `_param`, the stored records and the member list, so a
// later Show can fill the panel again.
void UIAllianceBaseInfo::ResetPanel() {
    for (const auto* b : {&_btnSetting, &_btnInfo, &_btnOther, &_btnGift, &_btnSave, &_btnStore}) {
        SetShown(b->get(), false);
    }
    if (_imgIcon) {
        _imgIcon->SetSprite(nullptr);
    }
    for (const auto* t :
         {&_txtName, &_txtLevel, &_txtMemberNum, &_txtHonor, &_txtResCoin, &_txtResOil, &_txtResUranium}) {
        SetText(*t, "");
    }
    if (_txtDescInput) {
        _txtDescInput->SetText("");
        _txtDescInput->SetInteractable(false);
    }
}

// Drops the clicked member along with the menu, so code that still needs that member must copy the
// pointer before calling this.
void UIAllianceBaseInfo::ClosePopMenu() {
    _clickItemMember = nullptr;
    _menuKeys.clear();
    if (_popMenu) {
        _popMenu->Hide();
    }
}

// The dialog keeps its own copies of the member and the action, so the menu may close and forget
// its member while the question is still open. An empty action is tolerated.
void UIAllianceBaseInfo::ShowConfirmPop(const std::string& text, const MemberPtr& member,
                                        std::function<void(const MemberPtr&)> action) {
    UIPopupDialog::Open2(Localization::GetText("tip"), text, Localization::GetText("btn_cancel"),
                         Localization::GetText("btn_ok"), [member, action = std::move(action)](EButtonType b) {
                             if (b == EButtonType::Button2 && action) {
                                 action(member);
                             }
                         });
}

// The request goes out only when the check returns true at once. The callback is deliberately
// empty in effect: whatever is reported through it later does not start the impeachment.
void UIAllianceBaseInfo::Impeach() {
    if (BagMgr::Instance()->CheckResEnough(EType::TYPE_CREDIT, _impeachCost(), [](bool) {})) {
        AllianceMgr::Instance()->ReqImpeach();
    }
}

// Collects the entries for one of three cases: a foreign alliance, the own one while viewing, or
// the own one while editing. It then turns them into menu data. The previous menu is closed first,
// so its member and keys cannot mix with the new ones.
void UIAllianceBaseInfo::OnClickItem(const MemberPtr& member, UIAllianceMemberItem* row) {
    ClosePopMenu();
    if (!member || !row || !_param || !_param->baseData) {
        return;
    }
    _clickItemMember = member;
    const bool self = SelfPlayerInfo::Instance()->IsSelfWithPlayerID(member->player_id);
    using Entry = std::pair<const char*, std::function<void(const MemberPtr&)>>;
    std::vector<Entry> entries;
    const auto name = [](const MemberPtr& m) { return m ? m->name : std::string(); };
    // The visit starts only when the reply arrives, by firing an event with the player's data; a
    // reply without a player is ignored.
    const Entry visit{"btn_view", [](const MemberPtr& m) {
                          PlayerManager::Instance()->ReqPlayerData(
                              EPlayerDataType::PLAYER_DATA_VISIT, m->player_id,
                              [](const std::shared_ptr<CJsonPlayer>& player) {
                                  if (player) {
                                      CEventManager::FireEvent(
                                          EventSender(), CEvent::VisitPlayerEvent(player, EBattleGroupType::None));
                                  }
                              },
                              true);
                      }};
    // std::any is read back by exact type, so the cast fixes the payload as int64_t whatever type
    // `player_id` has.
    const Entry more{"btn_moreinfo",
                     [](const MemberPtr& m) { Open("UIRank", std::any(static_cast<int64_t>(m->player_id)), true); }};
    if (!_isMainAlliance) {
        entries = {visit, more};
    } else if (!_isInEditor) {
        if (!self) {
            entries = {visit, more};
            // Impeachment is offered outside edit mode and only against the commander. The cost is
            // read once for the question and again in Impeach.
            if (member->u_rank == kLeader) {
                entries.push_back({"dist_delate", [this](const MemberPtr& m) {
                                       ShowConfirmPop(Localization::GetText("union_impeach_dialog", _impeachCost()), m,
                                                      [this](const MemberPtr&) { Impeach(); });
                                   }});
            }
        }
    } else {
        const auto* own = _param->baseData->member.Find(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId());
        // A player missing from the list counts as rank 0, which fails every threshold below and
        // so offers nothing.
        const int16_t my = own && *own ? (*own)->u_rank : 0;
        const int16_t t = member->u_rank;
        // Builds an action that asks first and then calls the given manager request with the
        // member's id. `textKey` is kept as a bare pointer, so it must be a string literal or
        // something equally long-lived.
        const auto confirm = [this, name](const char* textKey, void (AllianceMgr::*req)(int64_t)) {
            return [this, name, textKey, req](const MemberPtr& m) {
                ShowConfirmPop(Localization::GetText(textKey, name(m)), m,
                               [req](const MemberPtr& target) { (AllianceMgr::Instance()->*req)(target->player_id); });
            };
        };
        if (!self) {
            if (my == kLeader) {
                entries.push_back(
                    {"union_permission1", confirm("union_trans_confirm", &AllianceMgr::ReqChangeCommander)});
            }
            // Promotion needs a target below the player and at rank 3 or less, so rank 4 is never
            // promoted here. For a player of rank 4, a target of rank 2 gets promotion and
            // demotion, and one of rank 1 gets promotion and removal.
            if (my >= 3 && t < my && t <= 3) {
                entries.push_back({"union_permission3", confirm("union_up_confirm", &AllianceMgr::ReqRankUp)});
            }
            // Only rank 1 can be removed; a member of higher rank has to be demoted down to it
            // first.
            if (my >= 3 && t == 1) {
                entries.push_back({"union_permission2", confirm("union_kick_confirm", &AllianceMgr::ReqKickMember)});
            }
            if (my >= 3 && t != 1 && t < my) {
                entries.push_back({"union_permission4", confirm("union_down_confirm", &AllianceMgr::ReqRankDown)});
            }
        }
        // Stands outside the test for the own row, so ranks 4 and 5 can also distribute to
        // themselves; on their own row it is the only entry.
        if (my >= 4) {
            entries.push_back({"dist_btn", [](const MemberPtr& m) { Open("UIAllianceResDistribute", std::any(m)); }});
        }
    }
    // Reached, for example, by clicking the own row while not editing. The member is dropped so
    // that ClickItemMember does not report one without a menu.
    if (entries.empty() || !_popMenu) {
        _clickItemMember = nullptr;
        return;
    }
    std::vector<std::shared_ptr<UIPopMenuCustomData>> datas;
    for (auto& [key, action] : entries) {
        auto data = std::make_shared<UIPopMenuCustomData>();
        data->btnText = key;
        data->callback = [this, act = std::move(action)](std::any) {
            // The entry acts on the member the menu opened for; the menu closes first.
            const MemberPtr target = _clickItemMember;
            ClosePopMenu();
            if (target) {
                act(target);
            }
        };
        // Recorded in the same loop as the menu data, so MenuKeys has the same order as the
        // visible entries.
        _menuKeys.emplace_back(key);
        datas.push_back(std::move(data));
    }
    _popMenu->GameObject().SetActive(true);
    _popMenu->SetShow(row->GetPopMenuPosition(), datas);
}

}  // namespace wendle
