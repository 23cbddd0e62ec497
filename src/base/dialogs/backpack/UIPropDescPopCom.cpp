// The item description: its title, texts, the sources list and the heights it takes.
#include "base/dialogs/backpack/UIPropDescPopCom.h"

#include <algorithm>

#include "base/dialogs/backpack/UIBackpackItemInfoCom.h"
#include "base/dialogs/backpack/UIPropSourcesItem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropData.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

void RegisterType(eng::UiTypeTable& table) {
    using T = UIPropDescPopCom;
    // Each row pairs a field name and component type, given as strings, with a member pointer.
    // Renaming a C++ member leaves its registered string as it was, so the two must be kept in
    // step by hand.
    table.Register<T>(
        "UIPropDescPopCom",
        {eng::fields::MemberComponentRef<eng::Image, &T::_imgQuality>("_imgQuality", "Image"),
         eng::fields::MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
         eng::fields::MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
         eng::fields::MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text"),
         eng::fields::MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"),
         eng::fields::MemberComponentRef<eng::Text, &T::_txtLongDesc>("_txtLongDesc", "Text"),
         eng::fields::MemberComponentRef<eng::Text, &T::_txtTime>("_txtTime", "Text"),
         eng::fields::MemberObjectRef<&T::_goSourceTitle>("_goSourceTitle"),
         eng::fields::MemberComponentRef<UIPropSourcesItem, &T::_goSourcesTemp>("_goSourcesTemp", "UIPropSourcesItem"),
         eng::fields::MemberObjectRef<&T::_gpSourcesContent>("_gpSourcesContent")});
}

// Initialising this constant hands RegisterType over during static initialisation, so no other
// code here has to call it.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// A null or plain Transform fails the cast and is left alone, which lets ResetHeight pass a
// missing ancestor without checking it.
void SetHeight(eng::Transform* t, float height) {
    if (auto* rt = dynamic_cast<eng::RectTransform*>(t)) {
        rt->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, height);
    }
}

}  // namespace

void UIPropDescPopCom::Show(const std::shared_ptr<PropData>& item) {
    // Stored even when null: the widgets then keep their previous content, but ResetHeight sees no
    // sources and picks the empty heights.
    _propData = item;
    if (!item) {
        return;
    }
    const PropData& p = *item;
    SetText(_txtName.get(), p.Name());
    SetText(_txtDesc.get(), p.LongDes());
    SetText(_txtCount.get(), text::Format("{0:N0}", p.Count()));
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), p.Icon(), p.IconRoot());
    ImageRefHelperExt::SetSpriteDynamic(_imgQuality.get(), UIBackpackItemInfoCom::GetQualityBg(p.Quality()),
                                        UIBackpackItemInfoCom::QualityBgRoot);
    SetText(_txtLongDesc.get(), p.Des());
    SetText(_txtTime.get(), {});

    // Cells are reused between items, so all are hidden first. After an item with five sources,
    // one with two shows cells 0 and 1 again and leaves the other three hidden.
    for (UIPropSourcesItem* cell : _listItem) {
        SetShown(cell, false);
    }
    const std::vector<int32_t>* sources = p.GetSources();
    const size_t n = sources ? sources->size() : 0;
    SetShown(_goSourceTitle.get(), n > 0);
    if (!_goSourcesTemp || !_gpSourcesContent) {
        return;
    }
    SetShown(_goSourcesTemp.get(), false);
    for (size_t i = 0; i < n; ++i) {
        if (i >= _listItem.size()) {
            eng::SceneObject* copy = eng::Instantiate(_goSourcesTemp->GameObject(), &_gpSourcesContent->transform());
            // A failed copy still adds a null entry, keeping list positions equal to source
            // indexes; that position is skipped and not retried on later calls.
            _listItem.push_back(copy ? copy->GetComponent<UIPropSourcesItem>() : nullptr);
        }
        if (UIPropSourcesItem* cell = _listItem[i]) {
            SetShown(cell, true);
            cell->Show((*sources)[i]);
        }
    }
    // Rebuilt at once, after the cells have been switched and filled, so the content's layout
    // matches the new set of sources.
    if (auto* rt = dynamic_cast<eng::RectTransform*>(&_gpSourcesContent->transform())) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
}

void UIPropDescPopCom::ResetHeight() {
    const std::vector<int32_t>* sources = _propData ? _propData->GetSources() : nullptr;
    // No list counts as zero, and growth stops at four rows: seven sources give the same heights
    // as four.
    const int32_t n = static_cast<int32_t>(std::min<size_t>(sources ? sources->size() : 0, 4));
    eng::Transform* parent = _gpSourcesContent ? _gpSourcesContent->transform().parent() : nullptr;
    // The container two levels above the content gets 170 for one source and 245 for four or more.
    // Without sources it takes 100, not the 145 the formula would give.
    SetHeight(parent ? parent->parent() : nullptr, n == 0 ? 100.0f : 25.0f * n + 145);
    // The panel itself stays 160 taller than that container in every case: 260, 330 and 405 for
    // none, one and four.
    SetHeight(&GameObject().transform(), n == 0 ? 260.0f : 25.0f * n + 305);
}

}  // namespace wendle
