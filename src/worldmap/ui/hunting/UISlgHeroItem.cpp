// A small cell of one world-map hero.
#include "worldmap/ui/hunting/UISlgHeroItem.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCHero.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroMgr.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UISlgHeroItem;

// Draws one hero record into a cell. Awake looks the children up by path and keeps references to
// them; SetInfo fills them and can be called again with another record, since it rewrites the
// level text and reuses the star clones made earlier. The pool of clones grows only when a record
// needs more stars than before, and the layout setting registered here limits that growth.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // A negative setting is stored as 0, because SetInfo uses it as the upper bound of std::clamp,
    // which must not lie below the lower bound 0.
    table.Register<T>("UISlgHeroItem", {Int32<T>(
                                           "maxStars", [](const T& t) { return t.maxStars; },
                                           [](T& t, int32_t v) { t.maxStars = std::max(v, 0); })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

template <class C>
C* At(eng::SceneObject& root, const char* path) {
    eng::SceneObject* o = root.FindChild(path);
    return o ? o->GetComponent<C>() : nullptr;
}

}  // namespace

void UISlgHeroItem::Awake() {
    eng::SceneObject& root = GameObject();
    _imgHeroIcon = At<eng::Image>(root, "imgBgQua/imgHeroIcon");
    _imgType = At<eng::Image>(root, "goHero/imgType");
    _txtHeroLv = At<eng::Text>(root, "goHero/txtHeroLv");
    _imgStar0 = root.FindChild("goHero/imgStar0");
    _imgBgQua = At<eng::Image>(root, "imgBgQua");
}

void UISlgHeroItem::SetInfo(const SlgHeroData& data) {
    const std::shared_ptr<JCHeroData> row = HeroMgr::Instance()->GetHeroConfig(data.heroType);
    // Without a configuration row the frame and type icon are not touched, and the hero icon is
    // looked up by the record's own heroType instead.
    if (row) {
        ImageRefHelperExt::SetSpriteDynamic(_imgBgQua.get(), "yxjt_" + std::to_string(std::max(row->quality, 0)),
                                            kCommonRoot);
        ImageRefHelperExt::SetSpriteDynamic(_imgType.get(), row->TypeIcon(), kTypeRoot);
    }
    constexpr auto kItem = static_cast<int32_t>(EType::TYPE_ITEM);
    const int32_t id = row ? row->id : data.heroType;
    ImageRefHelperExt::SetSpriteDynamic(_imgHeroIcon.get(), Util::GetPaintNameFromType(kItem, id),
                                        Util::GetPathRootFromType(kItem, id));
    widget_show::SetText(_txtHeroLv.get(), std::to_string(data.level));
    // At most the setting's number of stars; the clones are kept and reused by a later call.
    const int32_t count = std::clamp(data.star, 0, maxStars);
    eng::SceneObject* star = _imgStar0.get();
    if (!star) {
        return;
    }
    // Clones go under the template's own parent, so they become its siblings.
    eng::Transform* parent = star->parent() ? &star->parent()->transform() : nullptr;
    while (static_cast<int32_t>(_stars.size()) < count) {
        _stars.emplace_back(eng::Instantiate(*star, parent));
    }
    // Surplus clones are hidden, not destroyed: with five clones and a count of 3, indexes 0 to 2
    // show and 3 and 4 hide.
    for (size_t i = 0; i < _stars.size(); ++i) {
        widget_show::SetShown(_stars[i].get(), static_cast<int32_t>(i) < count);
    }
}

}  // namespace wendle
