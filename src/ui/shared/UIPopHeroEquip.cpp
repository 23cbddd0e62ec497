// The hero equipment pop-up: its entry points, the fill, the attribute pool, the suit line, the
// buttons and the placement a moment after the layouts settle.
#include "ui/shared/UIPopHeroEquip.h"

#include <string>
#include <utility>

#include "config/items/ItemLookups.h"
#include "engine/core/GlobalState.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ExecuteUIEvents.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ItemDetailViews.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// What the pop-up is to show, kept outside the dialog because the static `Show` calls fill it
// before a dialog need exist. `ShowContent` reads it for the fill, `Place` reads the anchor a
// moment later, and the button handlers read the callbacks. It outlives each showing, so a value
// stays until a later call replaces it or `OnUIDisable` clears it.
struct HeroEquipState {
    std::function<void(bool)> ClickCallback;
    std::function<void()> _callback;
    std::string _actionTitle;
    eng::Vector3 _wPos;
    bool _isPreview = false;
    bool _isShowResolve = false;
    std::shared_ptr<const HeroEquipModel> _showData;
};

HeroEquipState& State() { return eng::Global<HeroEquipState>(); }

// Describes the row type by name with a getter and setter for each text. The same type name is
// used for `goInfo` in `Bindings`, and the two must agree for the template to be found.
void RegisterAttr(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using A = UIPopHeroEquipAttr;
    table.Register<A>("UIPopHeroEquipAttr", {ComponentRef<A, eng::Text>(
                                                 "txtTitle", "Text", [](const A& a) { return a.txtTitle.get(); },
                                                 [](A& a, eng::Text* t) { a.txtTitle = t; }),
                                             ComponentRef<A, eng::Text>(
                                                 "txtDesc", "Text", [](const A& a) { return a.txtDesc.get(); },
                                                 [](A& a, eng::Text* t) { a.txtDesc = t; })});
}

// Both registrations run during static initialisation, before any dialog is opened.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterAttr);
    UIPopHeroEquip::RegisterClass();
    return true;
}();

using widget_show::Rect;
using widget_show::SetShown;
using widget_show::SetText;
// Lays the object out at once instead of waiting for the next layout pass; an object without a
// rect is skipped.
void Rebuild(eng::SceneObject* o) {
    if (auto* rt = Rect(o)) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
}

}  // namespace

std::function<void(bool)>& UIPopHeroEquip::ClickCallback() { return State().ClickCallback; }

bool UIPopHeroEquip::HasAction() { return static_cast<bool>(State()._callback); }

// The card's widgets, each named once: the mask, the background, the content, the piece, its name, level, suit and
// score with their titles, the attribute row template, the resolve and action blocks, the action's label, the two
// attribute lists, and the ok, cancel and action buttons.
const BindTable<UIPopHeroEquip>& UIPopHeroEquip::Bindings() {
    // Built on the first call and then reused. `kShipped` already asks for it during static
    // initialisation, which a local static allows whatever the order of the other statics.
    static const BindTable<UIPopHeroEquip> table = [] {
        using K = eng::WidgetKind;
        using U = UIPopHeroEquip;
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{"goDescPop", K::Img, {}}, &U::_mask),
            Bind::Image("imgBg", &U::_root),
            Bind::Object("goContent", &U::_content),
            Bind::Widget(eng::WidgetRow{"goEquip", K::Registered, "HeroEquipItem"}, &U::_equipItem),
            Bind::Text("txtName", &U::_txtName),
            Bind::Text("txtLevel", &U::_txtLevel),
            Bind::Text("txtSuitName", &U::_txtSuitName),
            Bind::Text("txtSuitProcess", &U::_txtSuitProcess),
            Bind::Text("txtScore", &U::_txtScore),
            Bind::Text("txtBaseAttrTitle", &U::_txtBaseAttrTitle),
            Bind::Text("txtUpAttrTitle", &U::_txtUpAttrTitle),
            Bind::Text("txtSuitInfo", &U::_txtSuitInfo),
            Bind::Text("txtSuitTitle", &U::_txtSuitTitle),
            Bind::Widget(eng::WidgetRow{"goInfo", K::Registered, "UIPopHeroEquipAttr"}, &U::_attrTemp),
            Bind::Object("goResolve", &U::_resolveRoot),
            Bind::Object("goAction", &U::_goAction),
            Bind::Text("txtButton", &U::_txtAction),
            Bind::Object("goBaseAttr", &U::_goBaseAttr),
            Bind::Object("goUpAttr", &U::_goUpAttr),
            Bind::OnClick("btnOk", &U::OnClickOk),
            Bind::OnClick("btnCancel", &U::OnClickCancel),
            Bind::OnClick("btnAction", &U::OnClickAction),
        };
    }();
    return table;
}

void UIPopHeroEquip::RegisterClass() {
    DialogRegistry::RegisterBound<UIPopHeroEquip, CGameUI>(kResKey, true, Bindings());
}

void UIPopHeroEquip::Show(eng::Vector3 wPos, std::shared_ptr<const HeroEquipModel> data, bool isPreview,
                          bool isShowResolve) {
    // The state is written first because a live dialog reads it straight away in `ShowContent`,
    // and a new one reads it when it is enabled. With neither a dialog nor a manager the values
    // are only stored.
    HeroEquipState& s = State();
    s._wPos = wPos;
    s._showData = std::move(data);
    s._isPreview = isPreview;
    s._isShowResolve = isShowResolve;
    if (UIPopHeroEquip* dlg = Instance()) {
        dlg->ShowContent();
    } else if (CUIManager* mgr = CUIManager::Current()) {
        RegisterClass();
        mgr->OpenUI<UIPopHeroEquip>(nullptr, false);
    }
}

void UIPopHeroEquip::Show(eng::Vector3 wPos, std::shared_ptr<const HeroEquipModel> data, std::function<void()> action,
                          std::string actionTitle) {
    HeroEquipState& s = State();
    // The action and its title must be stored before the other `Show` runs, as that call may fill
    // a live pop-up at once and `ShowContent` decides there whether the action block appears.
    s._callback = std::move(action);
    s._actionTitle = std::move(actionTitle);
    Show(wPos, std::move(data), false, false);
}

void UIPopHeroEquip::Awake() {
    SingleInstanceUI::Awake();
    // The template only serves as the source of copies; `FillAttrs` shows each copy itself.
    SetShown(_attrTemp, false);
    // The side rule measures from the middle of the pop-up: the content is a point anchored there.
    if (auto* rt = Rect(_content)) {
        UIPopItem::AnchorAtMiddle(*rt);
    }
    // A tap beside the card lands on the mask, which lies behind the card's widgets.
    if (_mask) {
        _mask->transform().SetAsFirstSibling();
    }
    ExecuteUIEventHelp::AddExecuteEventsCom(_mask, _content, [this] { OnExecuteEnd(); });
}

void UIPopHeroEquip::OnUIEnable() { ShowContent(); }

void UIPopHeroEquip::OnExecuteEnd() { SetShown(&GameObject(), false); }

// Drops the action, so the next plain `Show` does not bring back an old button, and stops a
// placement still waiting. `ClickCallback` is left alone, as its owner sets it.
void UIPopHeroEquip::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    CancelInvoke(&UIPopHeroEquip::Place);
    State()._callback = nullptr;
}

// Fills the whole card from the shared state and schedules `Place`. It may run again on a card
// already open, so every part that depends on the piece is set or cleared anew rather than assumed
// empty.
void UIPopHeroEquip::ShowContent() {
    if (disposed()) {
        return;
    }
    if (!IsShow()) {
        GameObject().SetActive(true);  // the activation runs `OnUIEnable`, which comes back here
        return;
    }
    const HeroEquipState& s = State();
    SetShown(_content, true);
    SetShown(_goAction, static_cast<bool>(s._callback));
    if (auto* root = GameObject().GetComponent<eng::RectTransform>()) {
        UIPopItem::FitRootToCanvas(*root);
    }
    if (auto* mask = Rect(_mask)) {
        UIPopItem::CoverCanvas(*mask);
    }
    if (auto* rt = Rect(_content)) {
        rt->SetAnchoredPosition({9999, 9999});  // out of sight until placed
    }
    const std::shared_ptr<const HeroEquipModel> data = s._showData;
    // Without a piece the fill ends here and no placement is scheduled by this call.
    if (!data) {
        return;
    }
    if (HeroEquipItemView* item = _equipItem) {
        item->Show(data);
        item->SetCallback([] {});  // a tap on the piece does nothing here
        // Comes after `item->Show`, so the preview's missing stars and level 0 are the last values
        // set on the piece.
        if (s._isPreview) {
            item->SetEnableStar(false);
            item->SetLevel(0);
        }
    }
    SetText(_txtName, data->Name);
    SetText(_txtLevel, s._isPreview ? "?" : std::to_string(data->Level));
    SetText(_txtSuitName, data->SuitName);
    SetText(_txtScore, s._isPreview ? "?" : data->ShowEquipScore);
    SetText(_txtAction, s._callback ? s._actionTitle : std::string());
    SetText(_txtBaseAttrTitle, Localization::GetText(s._isPreview ? "hero_equip_text_27" : "hero_equip_text_25"));
    std::string upTitle;
    if (!s._isPreview) {
        // The check keeps the index inside the five keys of `kPreviewStr`: quality 2 takes
        // "hero_equip_text_73", while 5 or -1 takes none.
        upTitle = Localization::GetText("hero_equip_text_26");
    } else if (data->Quality >= 0 && data->Quality < 5) {
        upTitle = Localization::GetText(kPreviewStr[data->Quality]);
    }  // a preview of another quality has no title key: the title stays empty
    SetText(_txtUpAttrTitle, upTitle);

    // Rows are shared between pieces, so all are hidden first and `FillAttrs` shows only those it
    // uses.
    for (auto& row : _listAttrItem) {
        SetShown(row.get(), false);
    }
    FillAttrs(data->BaseAttrText, _goBaseAttr, 0);
    // The upgrade rows start where the base rows end. With 2 base and 3 upgrade attributes, the
    // base list uses rows 0 and 1 and the upgrade list rows 2 to 4.
    FillAttrs(data->UpAttrText, _goUpAttr, data->BaseAttrText.size());

    const bool suit = data->IsHaveSuitSkill;
    if (_txtSuitTitle) {
        eng::Transform* parent = _txtSuitTitle->transform().parent();
        // The title's group, unless the title sits straight on the dialog.
        SetShown(parent && parent != &GameObject().transform() ? &parent->GameObject() : _txtSuitTitle, suit);
    }
    SetShown(_txtSuitInfo, suit);
    // Emptied first, so a piece without a suit does not keep the progress of the one shown before.
    SetText(_txtSuitProcess, {});
    if (suit) {
        // Green marks an active suit skill, mid grey an inactive one.
        if (eng::Text* info = _txtSuitInfo) {
            info->SetText(data->SuitSkillName + ":" + data->SuitSkillDesc);
            info->SetColor(data->SuitActive ? eng::Color(0, 1, 0, 1) : eng::Color(0.5f, 0.5f, 0.5f, 1));
        }
        // Only a worn piece gets the count in front: 2 worn of 6 parts gives "(2/6)" followed by
        // the state text.
        SetText(_txtSuitProcess, data->IsWear ? "(" + std::to_string(data->SuitWearCount) + "/" +
                                                    std::to_string(ItemLookups::Current().HeroEquipPartCount()) + ")" +
                                                    data->SuitStateInfo
                                              : data->SuitStateInfo);
    }
    SetShown(_resolveRoot, s._isShowResolve);
    // The lists are rebuilt before the background that surrounds them, so its size is worked out
    // from their new heights.
    Rebuild(_goBaseAttr);
    Rebuild(_goUpAttr);
    Rebuild(_root);
    // A second show within the delay would otherwise leave two placements pending.
    CancelInvoke(&UIPopHeroEquip::Place);
    Invoke(&UIPopHeroEquip::Place, kPlaceDelay);
}

// Writes `attrs` into the pooled rows from index `from` on, copying the template only when the
// pool is too short. It hides nothing itself, so the caller must have hidden the old rows.
void UIPopHeroEquip::FillAttrs(const std::vector<HeroEquipAttrView>& attrs, eng::SceneObject* list, size_t from) {
    for (size_t i = 0; i < attrs.size(); ++i) {
        const size_t at = from + i;
        while (at >= _listAttrItem.size()) {
            // Without a template the pool cannot grow, and the remaining attributes are left out.
            if (!_attrTemp) {
                return;
            }
            eng::SceneObject* copy = eng::Instantiate(_attrTemp->GameObject(), list ? &list->transform() : nullptr);
            auto* made = copy ? copy->GetComponent<UIPopHeroEquipAttr>() : nullptr;
            if (!made) {
                return;
            }
            _listAttrItem.emplace_back(made);
        }
        UIPopHeroEquipAttr* row = _listAttrItem[at].get();
        if (!row) {
            continue;
        }
        if (list) {
            // A pooled row may have served the other list. If the last piece had 2 base attributes
            // and this one has 1, row 1 moves from the base list to the upgrade list.
            row->transform().SetParent(&list->transform(), false);
        }
        row->transform().SetLocalPosition({0, 0, 0});
        SetShown(row, true);
        SetText(row->txtTitle.get(), attrs[i].name);
        SetText(row->txtDesc.get(), attrs[i].valueStr);
    }
}

// Converts the stored world point into an offset from the parent's centre, then shifts the card
// sideways and back inside the screen. With height 400, y 300 and reference height 750, the
// overshoot is 200 + 300 - 375 = 125, so y becomes 175 and the card's top meets the edge at 375.
void UIPopHeroEquip::Place() {
    auto* rt = Rect(_content);
    auto* bg = Rect(_root);
    if (!rt) {
        return;
    }
    const eng::Vector2 at = UIPopItem::CentredAnchor(*rt, State()._wPos);
    // Measured now rather than in `ShowContent`, once the layouts have settled; without a
    // background the height counts as 0.
    const float h = bg ? eng::LayoutUtility::GetPreferredSize(*bg, 1) : 0;
    const eng::Vector3 shift = UIPopItem::SideShift(h, at.x, at.y, UIPopItem::ReferenceHeight(rt->transform()));
    rt->SetAnchoredPosition({at.x + shift.x, at.y + shift.y});
}

void UIPopHeroEquip::OnClickOk() {
    Close();
    // The callback is copied before it runs, so it may replace `ClickCallback`, for instance to
    // open another pop-up, without destroying itself. It is read from the shared state, not from
    // the dialog just closed.
    if (const std::function<void(bool)> call = State().ClickCallback) {
        call(true);
    }
}

void UIPopHeroEquip::OnClickCancel() {
    Close();
    if (const std::function<void(bool)> call = State().ClickCallback) {
        call(false);
    }
}

void UIPopHeroEquip::OnClickAction() {
    // Runs before `Close`, because disabling the pop-up clears `_callback`. The copy keeps the
    // function alive even if the action causes that to happen earlier.
    if (const std::function<void()> call = State()._callback) {
        call();
    }
    Close();
}

void HeroEquipItemView::ShowDesc(bool isShowResolve) {
    // Holds its own share of the piece during the call; an item view with no piece opens nothing.
    // The preview flag comes from the piece itself, and the pop-up is anchored at this widget's
    // position.
    if (const std::shared_ptr<const HeroEquipModel> data = _data) {
        UIPopHeroEquip::Show(transform().position(), data, data->IsPreviewData, isShowResolve);
    }
}

}  // namespace wendle
