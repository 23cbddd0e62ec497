// The hospital's title line and wounded count.
#include "worldmap/ui/defense/UISlgInjuredTitle.h"

#include <any>
#include <memory>

#include "base/buildings/BuildingData.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UINoticeDialog.h"
#include "util/text/UtilityText.h"
#include "worldmap/ui/defense/UISlgInjuredModel.h"

namespace wendle {

// Fills the two labels from the shared model: the title from the building's level, the count from
// the wounded total and the capacity. Both are written once per call and nothing here follows the
// model, so a changed stock or building shows only after the setter runs again. A missing label or
// model makes a setter do nothing.
void UISlgInjuredTitle::Initialize() {
    SetTitle();
    SetInjuredCnt();
}

void UISlgInjuredTitle::SetTitle() {
    if (!_txtTitle || !_model) {
        return;
    }
    const auto& building = _model->GetBuildingData();
    _txtTitle->SetText(Localization::GetText("slg_wound_01") +
                       Localization::GetText("building_level", building ? building->ShowLevel() : 0));
}

void UISlgInjuredTitle::SetInjuredCnt() {
    if (!_txtInjuredCnt || !_model) {
        return;
    }
    // Without a building the capacity is 0, so 12 wounded read as 12/0.
    _txtInjuredCnt->SetText(Utility::ToFormatNumber(_model->GetInjuredTotalCnt(), false) + "/" +
                            Utility::ToFormatNumber(_model->GetCureMaxLimit(), false));
}

void UISlgInjuredTitle::OnTipClick() {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UINoticeDialog>(std::make_shared<UIContex>(
            std::any(NoticeDialogData(Localization::GetText("tip"), Localization::GetText("slg_wound_11")))));
    }
}

}  // namespace wendle
