// A row of the limited store page: title, prices, quota, countdown and the row of rewards.
#include "activities/ui/stores/UILimitPurchaseItem2.h"

#include <string>
#include <vector>

#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/design/AnyRef.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/UIPropItem.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UILimitPurchaseItem2;

// Fills the store page's version of the row: the original price, the first reward in a cell of its
// own and the others in cells copied from a template. SetFillParam unpacks the shop data from the
// list's parameter and passes it to SetConfig. The copies stay in _otherProps and are used again
// by later fills, so a row can change to another pack without building all its cells anew.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    std::vector<eng::UiField> fields;
    LimitPurchaseRow::AddCommonFields(fields);
    eng::UiField first = MemberComponentRef<UIPropItem, &T::_fProp>("_fProp", "UIPropItem");
    first.optional = true;
    fields.push_back(std::move(first));
    fields.push_back(MemberComponentRef<UIPropItem, &T::_oProp>("_oProp", "UIPropItem"));
    fields.push_back(MemberComponentRef<eng::ScrollRect, &T::_sr>("_sr", "ScrollRect"));
    table.Register<T>("UILimitPurchaseItem2", std::move(fields));
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

bool UILimitPurchaseItem2::Shipped() { return kShipped; }

void UILimitPurchaseItem2::SetFillParam(const AnyRef& p, int32_t idx) {
    (void)idx;
    SetConfig(p.Shared<JCShopData>());
}

void UILimitPurchaseItem2::FillOwn(int32_t state) {
    (void)state;
    JCShopData& row = *_config;
    if (eng::Text* before = _txtBefore.get()) {
        before->SetText(text::Format("{0} {1}", Localization::GetText("continue_purchase_original"), row.cost.number));
    }
    if (UIPropItem* first = _fProp.get(); first && !row.rewards.empty()) {
        first->GameObject().SetActive(true);
        first->Show(row.rewards[0]);
        first->SetDescEnable(true);
    }
    UIPropItem* tmpl = _oProp.get();
    size_t used = 0;
    // Reward 0 belongs to _fProp, so k starts at 1 and used runs one behind it. With four rewards,
    // k goes from 1 to 3, slots 0 to 2 are filled and used ends at 3.
    for (size_t k = 1; k < row.rewards.size() && tmpl; ++k, ++used) {
        // A copy is made only past the end of the list or where a slot's reference is empty. An
        // empty slot is refilled in place, which keeps the slots in the order of the rewards.
        if (used >= _otherProps.size() || !_otherProps[used]) {
            eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), tmpl->transform().parent());
            UIPropItem* made = copy ? copy->GetComponent<UIPropItem>() : nullptr;
            if (!made) {
                // Leaves before used is raised, so used counts only the cells that were filled.
                break;
            }
            if (used < _otherProps.size()) {
                _otherProps[used] = made;
            } else {
                _otherProps.emplace_back(made);
            }
        }
        UIPropItem* cell = _otherProps[used].get();
        cell->GameObject().SetActive(true);
        cell->Show(row.rewards[k]);
        cell->SetDescEnable(true);
    }
    // Cells left over from a longer pack are hidden and kept. Going from four rewards to two ends
    // the loop above with used at 1, so slots 1 and 2 are switched off.
    for (size_t i = used; i < _otherProps.size(); ++i) {
        if (UIPropItem* cell = _otherProps[i].get()) {
            cell->GameObject().SetActive(false);
        }
    }
    // The template itself never shows a reward; the copies have been switched on one by one above.
    if (tmpl) {
        tmpl->GameObject().SetActive(false);
    }
    if (eng::ScrollRect* sr = _sr.get()) {
        sr->SetEnabled(_otherProps.size() > kScrollFrom);
    }
}

}  // namespace wendle
