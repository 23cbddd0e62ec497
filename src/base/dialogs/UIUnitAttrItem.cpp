// One attribute bar of the unit information dialog.
#include "base/dialogs/UIUnitAttrItem.h"

#include <string>

#include "base/units/UnitData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Draws one attribute of a unit as text plus two bars measured against a background bar.
// SetShowContent picks the attribute by index and sends towers to RefreshTower, which has its own
// numbering; both read the current, next and maximum values through out parameters of the unit's
// getters. Whole values then go through ShowWhole, while speed is handled in place because it is
// fractional. Every row is redrawn from the unit passed in, and no unit is kept.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIUnitAttrItem;
    using eng::Image;
    using eng::Text;
    table.Register<T>(
        "UIUnitAttrItem",
        {ComponentRef<T, Text>(
             "txtAttr", "Text", [](const T& t) { return t.txtAttr.get(); }, [](T& t, Text* x) { t.txtAttr = x; }),
         ComponentRef<T, Image>(
             "imgBg", "Image", [](const T& t) { return t.imgBg.get(); }, [](T& t, Image* i) { t.imgBg = i; }),
         ComponentRef<T, Image>(
             "imgMiddle", "Image", [](const T& t) { return t.imgMiddle.get(); },
             [](T& t, Image* i) { t.imgMiddle = i; }),
         ComponentRef<T, Image>(
             "imgTop", "Image", [](const T& t) { return t.imgTop.get(); }, [](T& t, Image* i) { t.imgTop = i; }),
         ComponentRef<T, Text>(
             "txtNextPec", "Text", [](const T& t) { return t.txtNextPec.get(); },
             [](T& t, Text* x) { t.txtNextPec = x; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The whole-number percentage of `v` in `max`, as a fraction; 1 without a maximum. In 64 bits: a value times
/// 100 passes the 32-bit range from about 21 million, and a config row may hold one that large.
float WholeRatio(int64_t v, int64_t max) {
    if (max == 0) {
        return 1;
    }
    // The integer division drops the remainder before scaling: 2 of 3 gives 200 / 3 = 66, so the
    // bar is 0.66 of the full width, not 0.667.
    return static_cast<float>(v * 100 / max) * 0.01f;
}

// Used for speed, where rounding to whole percents is not wanted; a zero maximum gives a full bar,
// as in WholeRatio.
float ExactRatio(float v, float max) { return max == 0 ? 1 : v / max; }

using widget_show::SetShown;

}  // namespace

void UIUnitAttrItem::SetBar(bool middle, float ratio) {
    eng::Image* bar = middle ? imgMiddle.get() : imgTop.get();
    eng::RectTransform* full = imgBg ? imgBg->rectTransform() : nullptr;
    eng::RectTransform* r = bar ? bar->rectTransform() : nullptr;
    // Without the background there is no width to measure against, so the bar keeps its present
    // size.
    if (!full || !r) {
        return;
    }
    // The ratio is not clamped: on a background 200 wide, 0.25 gives 50, and a value above its
    // maximum gives a bar longer than the background.
    r->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, full->rect().width * ratio);
}

// The bar and its gain text switch together, so a row redrawn without a preview does not keep the
// previous unit's gain.
void UIUnitAttrItem::ShowPreview(bool on) {
    SetShown(imgMiddle.get(), on);
    SetShown(txtNextPec.get(), on);
}

void UIUnitAttrItem::SetShowContent(UnitData& unit, int32_t idx, bool bShowNext) {
    // Towers branch off first because the same index means something else for them: 1 is HP here
    // but range there.
    if (unit.IsTower()) {
        return RefreshTower(unit, idx, bShowNext);
    }
    GameObject().SetActive(true);  // a tower shown before may have hidden it
    if (idx == 0) {
        float cur = 0, next = 0, max = 0;
        const std::string line = unit.GetAttrSpeed(0, cur, next, max);
        if (txtAttr) {
            txtAttr->SetText(line);
        }
        SetBar(false, ExactRatio(cur, max));
        // A next value equal to the current one, as when a level changes nothing for this
        // attribute, hides the preview even if it was asked for.
        const bool preview = bShowNext && next != cur;
        ShowPreview(preview);
        if (preview) {
            SetBar(true, ExactRatio(next, max));
            if (txtNextPec) {
                // One decimal is kept, so going from 1.5 to 2 shows "+0.5".
                txtNextPec->SetText("+" + text::ToText(next - cur, "F1"));
            }
        }
        return;
    }
    int32_t cur = 0, next = 0, max = 0;
    std::string line;
    switch (idx) {
        case 1:
            line = unit.GetAttrHP(0, cur, next, max);
            break;
        case 2:
            line = unit.GetAttrAttackRange(0, cur, next, max);
            break;
        case 3:
            // Healers and fighters share this row: IsHealth decides which getter supplies both the
            // line and the values.
            line = unit.IsHealth() ? unit.GetAttrHealth(0, cur, next, max) : unit.GetAttrDPS(0, cur, next, max);
            break;
        case 4:
            line = unit.GetAttrPeopleCnt(0, cur, next, max);
            break;
        default:
            return;
    }
    if (txtAttr) {
        txtAttr->SetText(line);
    }
    ShowWhole(cur, next, max, bShowNext);
}

// The parameters are 64-bit although the getters fill 32-bit values, so neither the percentage nor
// the difference overflows. With 50, 60 and 200 the top bar takes 0.25, the middle one 0.3 and the
// text reads "+10".
void UIUnitAttrItem::ShowWhole(int64_t cur, int64_t next, int64_t max, bool bShowNext) {
    SetBar(false, WholeRatio(cur, max));
    const bool preview = bShowNext && next != cur;
    ShowPreview(preview);
    if (preview) {
        SetBar(true, WholeRatio(next, max));
        if (txtNextPec) {
            txtNextPec->SetText("+" + std::to_string(next - cur));
        }
    }
}

void UIUnitAttrItem::RefreshTower(UnitData& unit, int32_t idx, bool bShowNext) {
    int32_t cur = 0, next = 0, max = 0;
    std::string line;
    switch (idx) {
        case 0:
            line = unit.GetAttrDPS(0, cur, next, max);
            break;
        case 1:
            line = unit.GetAttrAttackRange(0, cur, next, max);
            break;
        case 2:
            line = unit.GetAttrCostPower(0, cur, next, max);
            break;
        default:
            // A tower has three attributes, so the information dialog's rows 3 and 4 end here and
            // disappear.
            GameObject().SetActive(false);
            return;
    }
    // The row may have been hidden by an earlier call with an index above 2.
    GameObject().SetActive(true);
    if (txtAttr) {
        txtAttr->SetText(line);
    }
    ShowWhole(cur, next, max, bShowNext);
}

}  // namespace wendle
