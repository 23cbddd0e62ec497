// The world map's soldier cell.
#include "worldmap/ui/tiles/UISlgSoliderItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Fills one soldier cell from a config row and a count, and lists the same cell's widgets for
// dialogs that synthesise their layout. SetInfo runs Inti first, which looks the children up by
// name, and then writes the texts and hands the pictures to the sprite helper. The names listed in
// Widgets must therefore match those Inti asks for. The type ships itself to the UI type table
// during static initialisation, with no fields, because the widgets are found by name.
void RegisterType(eng::UiTypeTable& table) { table.Register<UISlgSoliderItem>("UISlgSoliderItem", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// Gives null both when the child is missing and when it lacks the component, so a layout without
// one of the widgets leaves that reference unset.
template <class T>
T* ChildOf(eng::SceneObject& root, const char* name) {
    eng::SceneObject* child = root.FindChild(name);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

// Only the root row carries the inactive flag; the children follow with `path` as their prefix.
std::vector<eng::WidgetRow> UISlgSoliderItem::Widgets(const std::string& path, bool inactive) {
    using K = eng::WidgetKind;
    eng::WidgetRow cell{path, K::Registered, "UISlgSoliderItem"};
    cell.inactive = inactive;
    return {std::move(cell),
            {path + "/imgIconBG", K::Img, {}},
            {path + "/imgIcon", K::Img, {}},
            {path + "/imgRight", K::Img, {}},
            {path + "/imgIconType", K::Img, {}},
            {path + "/txtlv", K::Txt, {}},
            {path + "/txtNum", K::Txt, {}},
            {path + "/txtName", K::Txt, {}}};
}

void UISlgSoliderItem::Inti() {
    eng::SceneObject& root = GameObject();
    imgIcon = ChildOf<eng::Image>(root, "imgIcon");
    imgIconType = ChildOf<eng::Image>(root, "imgIconType");
    imgIconBG = ChildOf<eng::Image>(root, "imgIconBG");
    imgRight = ChildOf<eng::Image>(root, "imgRight");
    txtlv = ChildOf<eng::Text>(root, "txtlv");
    txtNum = ChildOf<eng::Text>(root, "txtNum");
    txtName = ChildOf<eng::Text>(root, "txtName");
}

std::string UISlgSoliderItem::Icon(const JCSlgSoldierData& row) { return text::Format("LG_SLD_NAME_{0}", row.id); }

void UISlgSoliderItem::SetInfo(JCSlgSoldierData& row, int32_t count) {
    Inti();
    if (txtlv) {
        txtlv->SetText("Lv." + std::to_string(row.level));
    }
    if (txtNum) {
        txtNum->SetText(std::to_string(count));
    }
    // The row's name is already the localized text of its key, so it is shown as it is: looking it up once more as
    // a key would leave the label empty.
    if (txtName) {
        txtName->SetText(row.Name());
    }
    ImageRefHelperExt::SetSpriteDynamic(imgIconType.get(), row.TypeIcon(), TypeIconRoot);
    // `Icon` returns the bare name and the extension is added here: id 101 asks for
    // "LG_SLD_NAME_101.png".
    ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), Icon(row) + ".png", IconRoot);
    // Level 3 gives "slg_bg_03a", used for both the background and the frame.
    const std::string background = text::Format("slg_bg_0{0}a", row.level);
    ImageRefHelperExt::SetSpriteDynamic(imgIconBG.get(), background, IconRoot);
    ImageRefHelperExt::SetSpriteDynamic(imgRight.get(), background, IconRoot);
}

}  // namespace wendle
