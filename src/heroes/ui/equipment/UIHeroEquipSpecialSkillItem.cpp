// The exclusive equipment's skill row.
#include "heroes/ui/equipment/UIHeroEquipSpecialSkillItem.h"

#include <string>
#include <utility>

#include "config/tables/TalentData.h"
#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Lists the row's layout fields for the type table. The icon and both texts are required; the
// button and the grey effect may be absent, which is why Awake and SetShowData test those two
// before use.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroEquipSpecialSkillItem;
    eng::UiField select = MemberComponentRef<eng::Button, &T::btnSelect>("btnSelect", "Button");
    select.optional = true;
    eng::UiField grey = MemberComponentRef<GrayGraphics, &T::gray>("gray", "GrayGraphics");
    grey.optional = true;
    table.Register<T>("UIHeroEquipSpecialSkillItem", {MemberComponentRef<eng::Image, &T::imgIcon>("imgIcon", "Image"),
                                                      MemberComponentRef<eng::Text, &T::txtName>("txtName", "Text"),
                                                      MemberComponentRef<eng::Text, &T::txtDes>("txtDes", "Text"),
                                                      std::move(select), std::move(grey)});
}

}  // namespace

void UIHeroEquipSpecialSkillItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

// Earlier listeners are cleared before OnClick is added, so one click reports once.
void UIHeroEquipSpecialSkillItem::Awake() {
    if (eng::Button* b = btnSelect.get()) {
        b->onClick.RemoveLayoutListeners();
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIHeroEquipSpecialSkillItem::OnClick));
    }
}

// The callback and index are stored before the data check, so even a row given null reports
// clicks. Null data leaves the earlier icon and texts in place, while the grey state is still
// updated.
void UIHeroEquipSpecialSkillItem::SetShowData(const std::shared_ptr<TalentData>& data, bool bSel, Callback callback,
                                              int32_t idx, bool bAdd) {
    _callback = std::move(callback);
    _idx = idx;
    if (data) {
        if (imgIcon) {
            ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), data->Icon(), TalentData::IconRoot());
        }
        // The level goes through the localized pattern and is put in brackets straight after the
        // name.
        widget_show::SetText(txtName.get(),
                             data->Name() + "(" + Localization::GetText("campaign_text_152", data->Level()) + ")");
        widget_show::SetText(txtDes.get(), bAdd ? data->DescAdd() : data->Desc());
    }
    if (GrayGraphics* g = gray.get()) {
        // Grey is the inverse of selection, so the owner must call again on the old and the new
        // row when the choice moves.
        g->SetGray(!bSel);
    }
}

void UIHeroEquipSpecialSkillItem::OnClick() {
    // An empty std::function throws when called, so a click before the first SetShowData is
    // ignored here.
    if (_callback) {
        _callback(_idx);
    }
}

}  // namespace wendle
