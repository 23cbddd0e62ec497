// One attribute bar of the super item dialog.
#include "base/dialogs/UISuperItemAttr.h"

#include <cmath>
#include <utility>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Draws one attribute as a name, a value, two bars measured against a background bar, and a row of
// stars. Registration ties the widgets to their layout names, and SetShowContent then does all the
// drawing, with SetBar and Ratio turning values into widths. No values are kept between calls, so
// each call has to pass the complete content.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UISuperItemAttr;
    using eng::Image;
    using eng::Text;
    std::vector<eng::UiField> f = {MemberComponentRef<Text, &T::txtAttrName>("txtAttrName", "Text"),
                                   MemberComponentRef<Text, &T::txtAttr>("txtAttr", "Text"),
                                   MemberComponentRef<Image, &T::imgBg>("imgBg", "Image"),
                                   MemberComponentRef<Image, &T::imgTop>("imgTop", "Image"),
                                   MemberComponentRef<Image, &T::imgMiddle>("imgMiddle", "Image"),
                                   MemberComponentRef<Text, &T::txtNextPec>("txtNextPec", "Text")};
    // Each star is one element of an array, so it is reached through a getter and a setter that
    // keep their own copy of i. The names run from imgStars0 to imgStars4.
    for (size_t i = 0; i < UISuperItemAttr::kStarCount; ++i) {
        f.push_back(ComponentRef<T, Image>(
            "imgStars" + std::to_string(i), "Image", [i](const T& t) { return t.imgStars[i].get(); },
            [i](T& t, Image* img) { t.imgStars[i] = img; }));
    }
    table.Register<T>("UISuperItemAttr", std::move(f));
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

/// `bar`'s width becomes `ratio` of the full bar's; its height stays.
void SetBar(eng::Image* bar, const eng::Image* full, float ratio) {
    eng::RectTransform* r = bar ? bar->rectTransform() : nullptr;
    const eng::RectTransform* f = full ? full->rectTransform() : nullptr;
    // Without either rectangle the bar keeps its width. With a full bar 300 wide, a ratio of 0.4
    // gives 120.
    if (r && f) {
        r->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, f->rect().width * ratio);
    }
}

// The zero test comes before the division, since 0 / 0 would give a width that is not a number.
float Ratio(float value, float max) { return max == 0 ? 1.0f : value / max; }

}  // namespace

void UISuperItemAttr::SetShowContent(const std::string& attrName, const std::vector<float>& attrDesc, int32_t starsCnt,
                                     bool bShowNext) {
    // Guards short lists: {40, 50} has no third value, so the maximum reads 0 and the bar is drawn
    // full.
    const auto at = [&](size_t i) { return i < attrDesc.size() ? attrDesc[i] : 0.0f; };
    const float current = at(0), next = at(1), max = at(2);
    if (txtAttrName) {
        txtAttrName->SetText(Localization::GetText(attrName));
    }
    if (txtAttr) {
        txtAttr->SetText(text::ToText(static_cast<double>(current), "G"));
    }
    SetBar(imgTop.get(), imgBg.get(), Ratio(current, max));
    // The tolerance hides float noise: 40 to 40.0005 shows no change. With [40, 55, 100] the bars
    // take 0.4 and 0.55 of the width and the text reads "+15.0".
    const bool showNext = bShowNext && std::fabs(next - current) >= kMinChange;
    SetShown(imgMiddle.get(), showNext);
    SetShown(txtNextPec.get(), showNext);
    if (showNext) {
        if (txtNextPec) {
            txtNextPec->SetText("+" + text::ToText(static_cast<double>(next - current), "F1"));
        }
        SetBar(imgMiddle.get(), imgBg.get(), Ratio(next, max));
    }
    for (int32_t i = 0; i < kStarCount; ++i) {
        // Three stars show images 0 to 2. A count above five shows all five, and zero or less
        // hides them all.
        SetShown(imgStars[static_cast<size_t>(i)].get(), i < starsCnt);
    }
}

}  // namespace wendle
