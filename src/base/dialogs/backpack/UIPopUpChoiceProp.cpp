// The choice-box pop-up and its reward cells: the choices in order, the required number, Clear
// and the use with the chosen indexes.
#include "base/dialogs/backpack/UIPopUpChoiceProp.h"

#include <algorithm>
#include <limits>

#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CellRows.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;

/// The sideways list that clips and scrolls the reward cells, and its content. The list runs across the pop-up, so
/// the content's grandparent, whose width the pop-up measures as the viewport's, is the pop-up's own rect.
constexpr const char* kRewardList = "svRewards";
constexpr const char* kContent = "svRewards/goPropContent";
constexpr const char* kTemplate = "goPropTemp";

/// The cells' hook and the pop-up that set it.
struct ChoiceHook {
    std::function<void(int32_t)> call;
    const UIPopUpChoiceProp* owner = nullptr;
};
ChoiceHook& Hook() { return eng::Global<ChoiceHook>(); }

/// The anchored position that stands the middle of `content` `centre` units right of its parent's left edge, at
/// height `y`. The pop-up's placement counts from the middle of a content anchored at the viewport's left edge; a
/// content anchored or pivoted otherwise (a list's content across the top of its view) is moved to the same place.
eng::Vector2 MiddleFromLeft(const eng::RectTransform& content, float centre, float y) {
    const auto* parent = dynamic_cast<const eng::RectTransform*>(content.parent());
    const float parentWidth = parent ? parent->rect().width : 0.0f;
    const float pivot = content.pivot().x;
    const float anchor = content.AnchorMin().x + (content.AnchorMax().x - content.AnchorMin().x) * pivot;
    return {centre - (0.5f - pivot) * content.rect().width - anchor * parentWidth, y};
}

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIPopUpChoicePropItem;
    table.Register<T>("UIPopUpChoicePropItem",
                      {ComponentRef<T, UIPropItem>(
                           "_propItem", "UIPropItem", [](const T& t) { return t._propItem.get(); },
                           [](T& t, UIPropItem* p) { t._propItem = p; }),
                       ObjectRef<T>(
                           "_goSelect", [](const T& t) { return t._goSelect.get(); },
                           [](T& t, eng::SceneObject* o) { t._goSelect = o; }),
                       ComponentRef<T, eng::Button>(
                           "_btnSelect", "Button", [](const T& t) { return t._btnSelect.get(); },
                           [](T& t, eng::Button* b) { t._btnSelect = b; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    UIPopUpChoiceProp::RegisterClass();
    return true;
}();

}  // namespace

// ---- the reward cell

void UIPopUpChoicePropItem::Awake() {
    SetShown(_goSelect.get(), false);
    if (eng::Button* b = _btnSelect.get()) {
        b->onClick.AddListener([this] { OnClickSelect(); });
    }
}

void UIPopUpChoicePropItem::Show(const JCItemData& data, int32_t idx) {
    _idx = idx;
    if (UIPropItem* item = _propItem.get()) {
        item->Show(CItemData::Create(data));
    }
}

void UIPopUpChoicePropItem::SetSelect(bool b) { SetShown(_goSelect.get(), b); }

bool UIPopUpChoicePropItem::IsSelect() const { return _goSelect && _goSelect->ActiveSelf(); }

void UIPopUpChoicePropItem::OnClickSelect() {
    if (!IsSelect()) {
        if (UIPropItem* item = _propItem.get()) {
            item->ShowDesc();
        }
    }
    // The pop-up clears the hook when it goes; a copy, as the call may close the pop-up.
    const auto hook = UIPopUpChoiceProp::OnClickProp();
    if (hook) {
        hook(_idx);
    }
}

// ---- the pop-up

std::function<void(int32_t)>& UIPopUpChoiceProp::OnClickProp() { return Hook().call; }

// The pop-up's own widgets, each named once: the rewards' content with the cell template, the choice count and the
// clear button (the use pop-up's own table binds the rest).
const BindTable<UIPopUpChoiceProp>& UIPopUpChoiceProp::Bindings() {
    static const BindTable<UIPopUpChoiceProp> table = [] {
        using U = UIPopUpChoiceProp;
        return BindTable<U>{
            Bind::Object(kContent, &U::goPropContent),
            Bind::Part(kTemplate, &U::goPropTemp),
            Bind::Text("txtChoiceNum", &U::txtChoiceNum),
            Bind::OnClick("btnClear", &U::OnClickClear),
        };
    }();
    return table;
}

// How the widgets are laid out: the use pop-up's widgets first, then the pop-up's own. The reward cells stand side by
// side in a sideways list across the screen, inside the viewport whose width places them (a centred row, or a row
// from the left edge that scrolls); their template is saved hidden.
const LayoutHintTable& UIPopUpChoiceProp::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        LayoutHintTable t = WidgetRows(UIPopUpUseProp::Bindings());
        eng::WidgetRow list{kRewardList, K::Svf, {}};
        list.values = {{"horizontal", V::Bool(true)}, {"vertical", V::Bool(false)}};
        list.cols = cell_rows::kWholeWidth;
        t.push_back(std::move(list));
        t.push_back(HintWithParts(kContent, {"HorizontalLayoutGroup"}));
        t.push_back(cell_rows::OneCellTemplateHint(kTemplate));
        return t;
    }();
    return hints;
}

void UIPopUpChoiceProp::RegisterClass() {
    UIPopUpUseProp::RegisterClass();
    RegisterBoundWithHints<UIPopUpChoiceProp, UIPopUpUseProp>(kResKey, true, Bindings(), LayoutHints());
}

UIPopUpChoiceProp::~UIPopUpChoiceProp() {
    // The hook is class-wide but points at this pop-up: it goes with it.
    if (Hook().owner == this) {
        Hook() = ChoiceHook{};
    }
}

void UIPopUpChoiceProp::Awake() {
    UIPopUpUseProp::Awake();
    if (goPropTemp) {
        SetShown(goPropTemp, false);
    }
    eng::Transform* parent = goPropContent ? goPropContent->transform().parent() : nullptr;
    eng::Transform* grand = parent ? parent->parent() : nullptr;
    if (auto* rt = grand ? dynamic_cast<eng::RectTransform*>(grand) : nullptr) {
        _rectContentWeight = static_cast<int32_t>(rt->rect().width);
    }
    Hook() = ChoiceHook{[this](int32_t idx) { OnSelectProp(idx); }, this};
}

void UIPopUpChoiceProp::OnUIEnable() {
    UIPopUpUseProp::OnUIEnable();
    _choiceIdx.clear();
    const int32_t args = _propData ? _propData->GetPropArgs(1) : 0;
    _maxChoiceNum = args < 2 ? 1 : args;
    SetChoiceNum();
    InitRewards();
}

void UIPopUpChoiceProp::OnUIDisable() {
    OnClickClear();
    UIPopUpUseProp::OnUIDisable();
}

void UIPopUpChoiceProp::SetChoiceNum() {
    widget_show::SetText(txtChoiceNum,
                         Localization::GetText("ui_backpack_10", static_cast<int64_t>(_choiceIdx.size())));
}

void UIPopUpChoiceProp::InitRewards() {
    for (UIPopUpChoicePropItem* cell : _listItem) {
        SetShown(cell, false);
    }
    const auto* rewards = _propData ? _propData->Rewards() : nullptr;
    if (!rewards || !goPropTemp || !goPropContent) {
        return;
    }
    for (size_t i = 0; i < rewards->size(); ++i) {
        if (i >= _listItem.size()) {
            eng::SceneObject* copy = eng::Instantiate(goPropTemp->GameObject(), &goPropContent->transform());
            _listItem.push_back(copy ? copy->GetComponent<UIPopUpChoicePropItem>() : nullptr);
        }
        UIPopUpChoicePropItem* cell = _listItem[i];
        const std::vector<JCItemData>& row = (*rewards)[i];
        if (!cell || row.empty()) {
            continue;  // a reward row with no entry has nothing to show
        }
        SetShown(cell, true);
        cell->Show(row.front(), static_cast<int32_t>(i));
    }
    auto* content = dynamic_cast<eng::RectTransform*>(&goPropContent->transform());
    if (!content) {
        return;
    }
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    const float x =
        rewards->size() > 6 ? eng::LayoutUtility::GetPreferredWidth(*content) / 2 : _rectContentWeight / 2.0f;
    content->SetAnchoredPosition(MiddleFromLeft(*content, x, 0));
}

void UIPopUpChoiceProp::OnSelectProp(int32_t idx) {
    auto cellOf = [this](int32_t i) -> UIPopUpChoicePropItem* {
        return i >= 0 && static_cast<size_t>(i) < _listItem.size() ? _listItem[static_cast<size_t>(i)] : nullptr;
    };
    if (auto it = std::find(_choiceIdx.begin(), _choiceIdx.end(), idx); it != _choiceIdx.end()) {
        _choiceIdx.erase(it);
        if (UIPopUpChoicePropItem* cell = cellOf(idx)) {
            cell->SetSelect(false);
        }
    } else if (static_cast<int32_t>(_choiceIdx.size()) < _maxChoiceNum) {
        if (UIPopUpChoicePropItem* cell = cellOf(idx)) {
            cell->SetSelect(true);
        }
        _choiceIdx.push_back(idx);
    }
    SetChoiceNum();
}

void UIPopUpChoiceProp::OnClickClear() {
    _useNum = 1;
    SetShownNumber(1);
    if (_choiceIdx.empty()) {
        return;
    }
    _choiceIdx.clear();
    SetChoiceNum();
    for (UIPopUpChoicePropItem* cell : _listItem) {
        if (cell && cell->GameObject().ActiveSelf()) {
            cell->SetSelect(false);
        }
    }
}

void UIPopUpChoiceProp::OnClickUse() {
    if (static_cast<int32_t>(_choiceIdx.size()) < _maxChoiceNum) {
        return;
    }
    // Taken before disposing, which destroys the dialog at the frame's end.
    const std::shared_ptr<PropData> stack = _propData;
    const int32_t number = static_cast<int32_t>(
        std::clamp<int64_t>(_useNum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    auto args = std::make_shared<std::vector<int64_t>>(_choiceIdx);
    if (stack && PropMgr::Instance()) {
        PropMgr::Instance()->ReqUseProp(stack->PropID(), number, false, std::move(args), nullptr);
    }
    Dispose();
}

}  // namespace wendle
