// One reward cell of a cycle-sale pack: its count, icon and quality background.
#include "activities/ui/stores/UICycleSaleItemSmall.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

using T = UICycleSaleItemSmall;

// Fills one reward cell from an item: the count as text, the picture chosen by type and id, and
// the background colour chosen by quality. SetConfig keeps its own copy of the item and skips the
// count or the background when that reference is empty. The type is registered during static
// initialisation, and a call to Shipped links that registration in.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICycleSaleItemSmall",
                      {MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"),
                       MemberComponentRef<eng::Image, &T::_imgBackground>("_imgBackground", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

bool UICycleSaleItemSmall::Shipped() { return kShipped; }

void UICycleSaleItemSmall::SetConfig(const JCItemData& data) {
    _reward = data;
    if (eng::Text* count = _txtCount.get()) {
        count->SetText(std::to_string(data.number));
    }
    // The callback below captures this copy of the reference, not the cell or a raw pointer. It
    // asks for the image again when it runs and does nothing if none is left, so it does not need
    // the cell to be there still.
    eng::Ref<eng::Image> icon = _imgIcon;
    ImageRefHelperExt::SetSpriteDynamic(icon.get(), Util::GetPaintNameFromType(data.type, data.id),
                                        Util::GetPathRootFromType(data.type, data.id), true, 1, [icon] {
                                            if (eng::Image* img = icon.get()) {
                                                Util::AdjustImageSize(img, kIconSize, kIconSize, 1);
                                            }
                                        });
    if (eng::Image* bg = _imgBackground.get()) {
        bg->SetColor(Util::GetColorByQuality(data.quality));
    }
}

}  // namespace wendle
