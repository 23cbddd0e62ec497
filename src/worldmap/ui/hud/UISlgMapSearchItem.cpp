// One kind tab of the world map's search panel: its layout fields and its showing.
#include "worldmap/ui/hud/UISlgMapSearchItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Makes the search panel's kind tab known to layouts and fills it with a name and a picture.
// Registration ties the two layout fields to members by name, and Show later writes through those
// members, so a copied tab needs both set by its layout.
void RegisterTypes(eng::UiTypeTable& table) {
    using T = UISlgMapSearchItem;
    // The quoted names belong to the layout's side of the link; renaming one here alone would part
    // it from the layouts that use it.
    table.Register<T>("UISlgMapSearchItem",
                      {eng::fields::MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                       eng::fields::MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image")});
}

}  // namespace

void UISlgMapSearchItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterTypes); }

void UISlgMapSearchItem::Show(const std::string& name, const std::string& icon, const std::string& path) {
    widget_show::SetText(_txtName.get(), name);
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), icon, path, false, 1);
}

}  // namespace wendle
