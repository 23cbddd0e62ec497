// One upgrade condition row of a building dialog.
#include "base/dialogs/UIBuildUpgradeCondItem.h"

#include <string>

#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "config/legacy/BaseUiEnums.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

// Compares a required building type and level with the best level the player owns and shows the
// result as a coloured line with a mark. SetShowData makes the comparison and leaves the best
// building in maxLvBd_, which OnClickSkip reads later to open that building's dialog. Awake
// connects the button to that handler.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIBuildUpgradeCondItem;
    eng::UiField skip = ComponentRef<T, eng::Button>(
        "btnSkip", "Button", [](const T& t) { return t.btnSkip.get(); }, [](T& t, eng::Button* b) { t.btnSkip = b; });
    // A layout may leave this button out, which is why its users test it for null.
    skip.optional = true;
    table.Register<T>("UIBuildUpgradeCondItem", {ComponentRef<T, eng::Image>(
                                                     "imgIcon", "Image", [](const T& t) { return t.imgIcon.get(); },
                                                     [](T& t, eng::Image* i) { t.imgIcon = i; }),
                                                 ComponentRef<T, eng::Text>(
                                                     "txtName", "Text", [](const T& t) { return t.txtName.get(); },
                                                     [](T& t, eng::Text* x) { t.txtName = x; }),
                                                 std::move(skip)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIBuildUpgradeCondItem::Awake() {
    if (eng::Button* b = btnSkip.get()) {
        // Clearing first leaves this handler as the only one added from code, so one click does
        // not open the dialog twice.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIBuildUpgradeCondItem::OnClickSkip));
    }
}

void UIBuildUpgradeCondItem::SetShowData(int32_t buildingType, int32_t lv) {
    // Reset before the early return below, so that a failed template lookup cannot leave the
    // shortcut on the previous condition's building.
    maxLvBd_ = nullptr;
    BuildingMgr& buildings = *BuildingMgr::Instance();
    if (!buildingData_ || buildingData_->TypeID() != buildingType) {
        std::shared_ptr<BuildingData> once = buildings.GetOnceBuildingData(buildingType);
        if (!once) {
            return;
        }
        buildingData_ = std::move(once);
        buildingType_ = buildingType;
        ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), buildingData_->Icon(), std::string(BuildingData::RootPath),
                                            true, 1);
    }
    buildingLv_ = lv;
    // The call also receives maxLvBd_, to be filled with the building that the shortcut opens.
    const int32_t best = buildings.GetOwnBuildingMaxLv(static_cast<int32_t>(buildingData_->IDType()), maxLvBd_);
    const bool met = best >= lv;
    if (txtName) {
        // The comparison uses the internal level; only the text converts it to the level shown to
        // players.
        txtName->SetText(
            Localization::GetText("level_label_build", buildingData_->Name(), buildingData_->LogLevel2ShowLevel(lv)) +
            (met ? kMet : kUnmet));
        txtName->SetColor(met ? eng::Color(0, 1, 0, 1) : eng::Color(1, 0, 0, 1));
    }
    if (eng::Button* b = btnSkip.get()) {
        // For a required level 5, a best of 3 shows the button and a best of 5 hides it. A best of
        // 0 is unmet but also hides it, as there is no building to open.
        b->GameObject().SetActive(!met && best > 0);
    }
}

void UIBuildUpgradeCondItem::OnClickSkip() {
    // Checked at the click, because the building may have become busy since the row was filled.
    if (!maxLvBd_ || maxLvBd_->IsUpgrading() || maxLvBd_->IsResearching()) {
        return;
    }
    // Must precede OpenUI, since the dialog picks its mode from this value.
    maxLvBd_->SetLastFunType(EBuildingFunType::Common_Upgrade);
    DialogContext context;
    context.customContex = maxLvBd_;
    DialogsPort::Current()->OpenUI("UIBuildInfoDialog", &context, true);
}

}  // namespace wendle
