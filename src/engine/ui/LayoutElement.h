// Sizes a layout designer sets on one object, overriding what its widgets offer.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiInterfaces.h"

namespace eng {

/// Min, preferred and flexible sizes (negative: no opinion) at priority 1, and a switch that
/// takes the object out of its parent's layout.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    [[nodiscard]] bool IgnoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool v);
    [[nodiscard]] float MinWidth() const override { return minWidth_; }
    [[nodiscard]] float MinHeight() const override { return minHeight_; }
    [[nodiscard]] float PreferredWidth() const override { return preferredWidth_; }
    [[nodiscard]] float PreferredHeight() const override { return preferredHeight_; }
    [[nodiscard]] float FlexibleWidth() const override { return flexibleWidth_; }
    [[nodiscard]] float FlexibleHeight() const override { return flexibleHeight_; }
    [[nodiscard]] int LayoutPriority() const override { return layoutPriority_; }
    void SetMinWidth(float v) { Set(minWidth_, v); }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    void SetLayoutPriority(int p);

protected:
    void OnEnable() override { Dirty(); }
    void OnDisable() override { Dirty(); }

private:
    void Set(float& field, float v);
    void Dirty();

    bool ignoreLayout_ = false;  ///< left out of the parent's layout
    float minWidth_ = -1;        ///< no opinion until set
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    int layoutPriority_ = 1;  ///< above the widgets' own sizes
};

}  // namespace eng
