// The talent book's talent cell.
#include "heroes/ui/catalogue/UIHeroTalentBookItem.h"

#include "config/tables/TalentData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Ties the cell's widgets to the layout and copies one talent's icon, texts and recommended mark
// into them. The cell keeps no talent of its own, so each call to SetShowData redraws everything.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroTalentBookItem;
    table.Register<T>("UIHeroTalentBookItem", {MemberComponentRef<eng::Image, &T::imgIcon>("imgIcon", "Image"),
                                               MemberComponentRef<eng::Text, &T::txtNameLv>("txtNameLv", "Text"),
                                               MemberComponentRef<eng::Text, &T::txtDes>("txtDes", "Text"),
                                               MemberObjectRef<&T::goRec>("goRec")});
}

}  // namespace

void UIHeroTalentBookItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroTalentBookItem::SetShowData(const std::shared_ptr<TalentData>& talent) {
    // A null talent leaves the earlier content in place.
    if (!talent) {
        return;
    }
    ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), talent->Icon(), TalentData::IconRoot());
    // A talent named "Guard" at level 3 reads "Guard Lv.3".
    widget_show::SetText(txtNameLv.get(), text::Format("{0} Lv.{1}", talent->Name(), talent->Level()));
    widget_show::SetText(txtDes.get(), talent->Desc());
    // Switched both ways because cells are reused; the talent book sets TagRec before it updates
    // its list.
    widget_show::SetShown(goRec.get(), talent->TagRec);
}

}  // namespace wendle
