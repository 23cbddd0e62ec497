// One possible reward of a creep.
#include "worldmap/ui/march/UISlgMonsterAwardCell.h"

#include <string>

#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/UIPropItem.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Fills one reward cell by looking its widgets up by child name at each SetInfo, so the cell keeps
// no references or state of its own. The component type is registered during static
// initialisation, which lets a layout name it. Widgets describes the same children for a layout
// table.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(
        [](eng::UiTypeTable& table) { table.Register<UISlgMonsterAwardCell>("UISlgMonsterAwardCell"); });
    return true;
}();

// Gives null when the child or its component is missing, so SetInfo skips that widget and still
// fills the others.
template <class T>
T* Child(const eng::SceneObject& root, std::string_view name) {
    eng::SceneObject* o = root.FindChild(name);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

std::vector<eng::WidgetRow> UISlgMonsterAwardCell::Widgets(const std::string& node) {
    // The child names here must match those SetInfo looks up; a name changed on one side leaves
    // that widget unfilled.
    return {{node, eng::WidgetKind::Registered, "UISlgMonsterAwardCell"},
            {node + "/goPropItem", eng::WidgetKind::Registered, "UIPropItem"},
            {node + "/txtAwardDes", eng::WidgetKind::Txt, {}},
            {node + "/txtP", eng::WidgetKind::Txt, {}},
            {node + "/goBg", eng::WidgetKind::Go, {}}};
}

void UISlgMonsterAwardCell::SetInfo(const JCItemData& itemData, int p, bool isSelect) {
    const eng::SceneObject& self = GameObject();
    if (eng::SceneObject* bg = self.FindChild("goBg")) {
        bg->SetActive(isSelect);
    }
    JCItemData shown = itemData;
    if (auto* prop = Child<UIPropItem>(self, "goPropItem")) {
        prop->Show(shown);
        prop->SetCountEnable(false);
        prop->SetDescEnable(true);
    }
    if (auto* des = Child<eng::Text>(self, "txtAwardDes")) {
        const auto item = shown.GetItemData();
        // An item named "Wood" with number 5 reads "Wood    x5"; without item data the name part
        // is empty and the number still shows.
        des->SetText((item ? item->Name() : std::string()) + "    x" + std::to_string(itemData.number));
    }
    if (auto* chance = Child<eng::Text>(self, "txtP")) {
        chance->SetText(text::Format("{0}%", p / 100));  // truncated: 2550 shows 25%
    }
}

}  // namespace wendle
