// The head label over a creep.
#include "worldmap/ui/tiles/UISlgHeadEnemy.h"

#include <string>
#include <utility>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/info/SlgEnemyInfoManager.h"

namespace wendle {
namespace {

// The label finds its widgets by path when it wakes: a layout only places it.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) { table.Register<UISlgHeadEnemy>("UISlgHeadEnemy", {}); });
    return true;
}();

}  // namespace

void UISlgHeadEnemy::Awake() {
    eng::SceneObject& root = GameObject();
    _txtPos = widget_show::ChildComponent<eng::Text>(root, "txtPos");
    _txtName = widget_show::ChildComponent<eng::Text>(root, "txtName");
    _txtLv = widget_show::ChildComponent<eng::Text>(root, "lvbg/txtLv");
    // Held as a plain object rather than a component, because Initialize switches the whole arrow
    // on and off.
    _imgArrow = root.FindChild("imgArrow");
}

void UISlgHeadEnemy::Initialize(const eng::Transform* root, std::shared_ptr<SlgEnemyInfo> info) {
    (void)root;
    // A null record leaves the label untouched, with the texts and the record of the creep it last
    // showed.
    if (!info) {
        return;
    }
    _info = std::move(info);
    const JCSlgMapEnemyData* row = _info->jCSlgMapEnemyData;
    widget_show::SetText(_txtName.get(),
                         row && row->extraData ? Localization::GetText(row->extraData->name) : std::string());
    // A creep without a config row still gets a filled label: an empty name and level 0, so
    // nothing of an earlier creep remains.
    widget_show::SetText(_txtLv.get(), std::to_string(row ? row->lv : 0));
    eng::SceneObject* arrow = _imgArrow.get();
    if (!arrow) {
        return;
    }
    const bool event = _info->slgEnemyType == SlgEnemyType::ActivityEnemy;
    // Set for every kind, not just event creeps; a label refilled from an event creep to a plain
    // one would otherwise keep its arrow.
    arrow->SetActive(event);
    if (!event) {
        return;
    }
    eng::SceneObject* tag = arrow->FindChild("imgTag");
    // The tag is looked up under the arrow on each fill, and a layout without it simply keeps the
    // bare arrow. There are only two pictures: a multiplier of 1 or less takes the x1 tag, while 2
    // and 10 both take the x10 tag.
    if (auto* img = tag ? tag->GetComponent<eng::Image>() : nullptr) {
        ImageRefHelperExt::SetSpriteDynamic(img, _info->mult > 1 ? kTenTag : kOneTag, kTagFolder);
    }
}

}  // namespace wendle
