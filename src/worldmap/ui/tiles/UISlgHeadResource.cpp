// The head label over a resource point.
#include "worldmap/ui/tiles/UISlgHeadResource.h"

#include <string>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// The label finds its widgets by path when it wakes: a layout only places it.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) { table.Register<UISlgHeadResource>("UISlgHeadResource", {}); });
    return true;
}();

}  // namespace

void UISlgHeadResource::Awake() {
    eng::SceneObject& root = GameObject();
    _txtPos = widget_show::ChildComponent<eng::Text>(root, "txtPos");
    _txtName = widget_show::ChildComponent<eng::Text>(root, "txtName");
    _txtLv = widget_show::ChildComponent<eng::Text>(root, "lvbg/txtLv");
}

void UISlgHeadResource::Initialize(const eng::Transform* root, const ResourceInfo& info) {
    (void)root;
    _info = info;
    const JCSlgResourceData* row = _info.jcsResourceData;
    widget_show::SetText(_txtName.get(),
                         row && row->extraData ? Localization::GetText(row->extraData->name) : std::string());
    widget_show::SetText(_txtLv.get(), std::to_string(_info.Level));
}

}  // namespace wendle
