// One row of what a building level unlocks.
#include "base/dialogs/UIBuildUnlockItem.h"

#include <string>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/research/AcademyData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

// Fills one icon-and-text row from either a building type or an academy item. Both setters write
// the same two widgets, so the later call decides what shows. The field table handed over at
// static initialisation ties the layout names to the references these setters use.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIBuildUnlockItem;
    table.Register<T>("UIBuildUnlockItem", {ComponentRef<T, eng::Image>(
                                                "imgIcon", "Image", [](const T& t) { return t.imgIcon.get(); },
                                                [](T& t, eng::Image* i) { t.imgIcon = i; }),
                                            ComponentRef<T, eng::Text>(
                                                "txtTips", "Text", [](const T& t) { return t.txtTips.get(); },
                                                [](T& t, eng::Text* x) { t.txtTips = x; })});
}

// The constant exists only for its initialiser, which runs at static initialisation without any
// caller.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIBuildUnlockItem::SetShowData(BuildUnlockData* data) {
    data_ = data;
    if (!data) {
        return;
    }
    // The template is looked up once and kept in the data object, so showing it again skips the
    // manager. If none is found, the row keeps its former icon and text.
    if (!data->BData) {
        data->BData = BuildingMgr::Instance()->GetOnceBuildingData(data->BuildType);
        if (!data->BData) {
            return;
        }
    }
    ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), data->BData->Icon(), std::string(BuildingData::RootPath), true,
                                        1);
    if (txtTips) {
        // With 2 now and 3 at the next level this reads "+1". With 0 now the fixed text is used,
        // even if the next level allows several.
        txtTips->SetText(data->CurLvCnt == 0 ? Localization::GetText("build_text_4")
                                             : "+" + std::to_string(data->NextLvCnt - data->CurLvCnt));
    }
}

void UIBuildUnlockItem::SetShowUnlockAcademyData(AcademyData* data) {
    academyData_ = data;
    if (!data) {
        return;
    }
    ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), data->Icon(), std::string(AcademyData::IconRoot), true, 1);
    if (txtTips) {
        txtTips->SetText(Localization::GetText("build_text_4"));
    }
}

}  // namespace wendle
