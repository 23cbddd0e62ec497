// The pedestal's fragment widget: its layout fields and its fill.
#include "heroes/ui/cells/UIHeroPatchItem.h"

#include <string>

#include "config/items/CItemData.h"
#include "config/items/JCProp.gen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropMgr.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Turns a fragment item into a picture and a count: the item's ID finds its config row, and the
// row's heroId, not that ID, selects the picture.
constexpr int32_t kItemKind = static_cast<int32_t>(EType::TYPE_ITEM);

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroPatchItem;
    table.Register<T>("UIHeroPatchItem", {MemberComponentRef<eng::Image, &T::_imgHero>("_imgHero", "Image"),
                                          MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text")});
}

}  // namespace

void UIHeroPatchItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroPatchItem::SetUI(const std::shared_ptr<CItemData>& item) {
    if (!item) {
        return;
    }
    // Without a row the picture set earlier stays, and the count below is still written.
    if (const auto row = PropMgr::Instance()->GetPropConfig(item->ID)) {
        // Name and path lookups take the same pair of kind and heroId and must stay matched, or
        // the sprite name would be sought under another path. The final true asks for native size.
        ImageRefHelperExt::SetSpriteDynamic(_imgHero.get(), Util::GetPaintNameFromType(kItemKind, row->heroId),
                                            Util::GetPathRootFromType(kItemKind, row->heroId), true);
    }
    widget_show::SetText(_txtCount.get(), std::to_string(item->Number));
}

}  // namespace wendle
