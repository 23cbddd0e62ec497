// The package detail panels' shared widgets, placing and package table.
#include "worldmap/ui/season/SysPkgDetail.h"

#include <string>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Holds what the package panels have in common: placing, texts and pictures, and a pool of rows. A
// package found by `PackageOf` goes into `ShowPackage`; rows are then taken with `RowAt` and the
// surplus put away with `HideRowsFrom`. Rows are hidden, not destroyed, so `_list` only grows and
// a later call reuses them. Each table entry follows the member order of `Package`: name,
// description, icon, background.
constexpr SysPkgDetail::Package kPackages[] = {
    {"slg_syscity_text_13", "slg_syscity_text_16", "reward3.png", "pz_icon_02.png"},
    {"slg_syscity_text_14", "slg_syscity_text_17", "reward2.png", "pz_icon_03.png"},
    {"slg_syscity_text_15", "slg_syscity_text_18", "reward1.png", "pz_icon_04.png"},
};

}  // namespace

std::vector<eng::UiField> SysPkgDetail::Fields() {
    using namespace eng::fields;
    using T = SysPkgDetail;
    return {MemberComponentRef<eng::Image, &T::_imgPoint>("_imgPoint", "Image"),
            MemberComponentRef<eng::Image, &T::_imgBg>("_imgBg", "Image"),
            MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
            MemberComponentRef<eng::Text, &T::_txtCnt>("_txtCnt", "Text"),
            MemberComponentRef<eng::Text, &T::_txtPkgName>("_txtPkgName", "Text"),
            MemberComponentRef<eng::Text, &T::_txtPkgDesc>("_txtPkgDesc", "Text"),
            MemberObjectRef<&T::_goContent>("_goContent"),
            MemberObjectRef<&T::_goItem>("_goItem")};
}

// Callers count from 1 and the table from 0: index 1 is `kPackages[0]`. The pointer is into a
// constant table and never needs freeing.
const SysPkgDetail::Package* SysPkgDetail::PackageOf(int32_t index) {
    return index >= 1 && index <= 3 ? &kPackages[index - 1] : nullptr;
}

void SysPkgDetail::SetPosition(eng::Vector3 screenPoint) {
    // The current position is read first so that only x changes; y and z are kept.
    eng::Vector3 at = transform().position();
    at.x = screenPoint.x;
    transform().SetPosition(at);
    if (eng::Image* point = _imgPoint.get()) {
        // Read after the panel has moved, so a pointer that hangs under the panel keeps the x the
        // move gave it.
        eng::Vector3 p = point->transform().position();
        p.y = screenPoint.y;
        point->transform().SetPosition(p);
    }
}

void SysPkgDetail::ShowPackage(const Package* package) {
    widget_show::SetText(_txtPkgName.get(), package ? Localization::GetText(package->name) : std::string());
    widget_show::SetText(_txtPkgDesc.get(), package ? Localization::GetText(package->desc) : std::string());
    ImageRefHelperExt::SetSpriteDynamic(_imgBg.get(), package ? package->bg : "", kBgRoot);
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), package ? package->icon : "", kIconRoot);
    widget_show::SetText(_txtCnt.get(), "1");
}

eng::SceneObject* SysPkgDetail::RowAt(size_t i) {
    // Fills the pool up to row i: with an empty pool, `RowAt(2)` makes rows 0, 1 and 2 but
    // explicitly shows only row 2. Taking rows from 0 upwards shows each in turn.
    while (_list.size() <= i) {
        eng::SceneObject* tmpl = _goItem.get();
        eng::SceneObject* parent = _goContent.get();
        eng::SceneObject* copy = tmpl && parent ? eng::Instantiate(*tmpl, &parent->transform()) : nullptr;
        if (!copy) {
            // Leaving here is needed because the pool would not grow and the loop would never end.
            // Rows made earlier are kept.
            return nullptr;
        }
        _list.emplace_back(copy);
    }
    eng::SceneObject* row = _list[i].get();
    // A reused row may have been hidden by `HideRowsFrom`, so it is shown again.
    widget_show::SetShown(row, true);
    return row;
}

void SysPkgDetail::HideRowsFrom(size_t count) {
    // Pass the number of rows in use: with five kept and three used, rows 3 and 4 are hidden. A
    // count at or above the pool's size changes nothing.
    for (size_t i = count; i < _list.size(); ++i) {
        widget_show::SetShown(_list[i].get(), false);
    }
}

}  // namespace wendle
