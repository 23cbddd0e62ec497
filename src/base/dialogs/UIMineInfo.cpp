// The mine info panel of the mine factory.
#include "base/dialogs/UIMineInfo.h"

#include <string>
#include <utility>
#include <vector>

#include "base/research/AcademyData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

// Binds the panel's layout fields to the component's members and paints one research record into
// them. The field table is handed over during static initialisation, and SetShowData then works
// through the bound references, testing the texts and stars for null before use.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIMineInfo;
    using eng::Image;
    std::vector<eng::UiField> f = {MemberComponentRef<eng::Text, &T::txtMineName>("txtMineName", "Text"),
                                   MemberComponentRef<Image, &T::imgMineIcon>("imgMineIcon", "Image"),
                                   MemberComponentRef<eng::Text, &T::txtMineDes>("txtMineDes", "Text")};
    for (size_t i = 0; i < UIMineInfo::kStarCount; ++i) {
        // The index is captured by value because the accessors outlive this loop; the names run
        // from "imsgStars0" to "imsgStars4".
        f.push_back(ComponentRef<T, Image>(
            "imsgStars" + std::to_string(i), "Image", [i](const T& t) { return t.imsgStars[i].get(); },
            [i](T& t, Image* img) { t.imsgStars[i] = img; }));
    }
    for (size_t i = 0; i < 2; ++i) {
        f.push_back(SpriteName<T>(
            "sprStars" + std::to_string(i), [i](const T& t) { return t.sprStars[i]; },
            [i](T& t, eng::SpritePtr s) { t.sprStars[i] = std::move(s); }));
    }
    table.Register<T>("UIMineInfo", std::move(f));
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIMineInfo::SetShowData(std::shared_ptr<AcademyData> data) {
    data_ = std::move(data);
    // The held record is already replaced here, so after a null Data() returns null while the
    // widgets keep what they last showed.
    if (!data_) {
        return;
    }
    AcademyData& d = *data_;
    if (txtMineName) {
        txtMineName->SetText(d.Name());
    }
    if (txtMineDes) {
        txtMineDes->SetText(d.Des());
    }
    ImageRefHelperExt::SetSpriteDynamic(imgMineIcon.get(), d.Icon(), std::string(AcademyData::IconRoot), true);
    // Level 3 gives stars 0 to 2 sprite 1 and stars 3 and 4 sprite 0; a level above 5 just fills
    // all five.
    for (int32_t i = 0; i < kStarCount; ++i) {
        if (eng::Image* star = imsgStars[static_cast<size_t>(i)].get()) {
            star->SetSprite(sprStars[i < d.Level() ? 1 : 0]);
        }
    }
}

}  // namespace wendle
