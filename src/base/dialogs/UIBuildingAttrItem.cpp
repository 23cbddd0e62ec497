// One attribute row of a building dialog.
#include "base/dialogs/UIBuildingAttrItem.h"

#include <algorithm>
#include <string>

#include "base/buildings/BuildingAttrData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

// Draws one attribute as three texts and two bars whose widths are shares of the background's
// width. SetShowData stores the view flag, then does a full refresh for a new data object or only
// switches the upgrade parts for the one already shown. RefreshContent ends in RefreshState, so
// both paths apply the flag.
template <class R, class Get, class Set>
eng::UiField Ref(const char* name, const char* type, Get get, Set set) {
    return eng::fields::ComponentRef<UIBuildingAttrItem, R>(name, type, get, set);
}

void RegisterFields(eng::UiTypeTable& table) {
    using T = UIBuildingAttrItem;
    using eng::RectTransform;
    using eng::Text;
    table.Register<T>(
        "UIBuildingAttrItem",
        {Ref<Text>(
             "txtTitle", "Text", [](const T& t) { return t.txtTitle.get(); }, [](T& t, Text* x) { t.txtTitle = x; }),
         Ref<Text>(
             "txtCurValue", "Text", [](const T& t) { return t.txtCurValue.get(); },
             [](T& t, Text* x) { t.txtCurValue = x; }),
         Ref<Text>(
             "txtNextValue", "Text", [](const T& t) { return t.txtNextValue.get(); },
             [](T& t, Text* x) { t.txtNextValue = x; }),
         Ref<RectTransform>(
             "traBg", "RectTransform", [](const T& t) { return t.traBg.get(); },
             [](T& t, RectTransform* r) { t.traBg = r; }),
         Ref<RectTransform>(
             "traCurLv", "RectTransform", [](const T& t) { return t.traCurLv.get(); },
             [](T& t, RectTransform* r) { t.traCurLv = r; }),
         Ref<RectTransform>(
             "traNextLv", "RectTransform", [](const T& t) { return t.traNextLv.get(); },
             [](T& t, RectTransform* r) { t.traNextLv = r; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

void SetSize(eng::RectTransform* r, float w, float h) {
    if (r) {
        r->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, w);
        r->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, h);
    }
}

}  // namespace

void UIBuildingAttrItem::SetShowData(BuildingAttrData* data, bool bUpgrade) {
    bShowUpgrade_ = bUpgrade;
    // The comparison is by address, not by values. Passing null in between clears data_, after
    // which the same object is drawn afresh.
    if (data == data_) {
        return RefreshState();
    }
    data_ = data;
    RefreshContent();
}

void UIBuildingAttrItem::RefreshContent() {
    // Null leaves the previous texts and bars on show; nothing here blanks them.
    if (!data_) {
        return;
    }
    if (txtTitle) {
        txtTitle->SetText(data_->Title());
    }
    if (txtCurValue) {
        txtCurValue->SetText(std::to_string(data_->CurValue));
    }
    if (txtNextValue) {
        // Shows the gain, not the next value: 120 now and 150 next reads "+30".
        txtNextValue->SetText("+" + std::to_string(data_->NextValue - data_->CurValue));
    }
    // Measured at each full refresh. Without a background the size is zero, and both bars shrink
    // to nothing.
    const eng::Rect full = traBg ? traBg->rect() : eng::Rect{};
    const float w = full.width, h = full.height;
    // When all three values are equal, including all 0, both bars are full and no percentage is
    // asked for.
    if (data_->CurValue == data_->NextValue && data_->NextValue == data_->MaxValue) {
        SetSize(traCurLv.get(), w, h);
        SetSize(traNextLv.get(), w, h);
    } else {
        // The cap keeps a bar from outgrowing the background: at width 200, a share of 0.6 gives
        // 120 and a share of 1.2 gives 200.
        SetSize(traCurLv.get(), w * std::min(data_->CurPercent(), 1.0f), h);
        SetSize(traNextLv.get(), w * std::min(data_->NextPercent(), 1.0f), h);
    }
    RefreshState();
}

void UIBuildingAttrItem::RefreshState() {
    if (!data_) {
        return;
    }
    if (txtNextValue) {
        // Only visibility changes, so the gain written by RefreshContent is still there when the
        // upgrade view returns.
        txtNextValue->GameObject().SetActive(bShowUpgrade_);
    }
    if (traNextLv) {
        traNextLv->GameObject().SetActive(bShowUpgrade_);
    }
}

}  // namespace wendle
