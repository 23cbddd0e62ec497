// The item use pop-up: how many of a stack to use, chosen on a slider, sent as one item use.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct PropData;
class UICommonSlider;
template <class Owner>
struct BoundWidget;

/// Opened with a context whose `customContex` is the `std::shared_ptr<PropData>` stack to use.
/// Closing disposes it, so every opening starts at 1.
class UIPopUpUseProp : public CGameUI {
public:
    static constexpr const char* kResKey = "Backpack/UIPopUpUseProp";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;
    /// Uses the chosen number.
    virtual void OnClickUse();

    void ShowContent();
    void InitTitle();
    void OnValueChange(int64_t n);
    /// The whole stack, shown without the slider's callback.
    void OnClickMax();

    [[nodiscard]] int64_t UseNum() const { return _useNum; }
    [[nodiscard]] const std::shared_ptr<PropData>& GetPropData() const { return _propData; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Image* imgIcon = nullptr;
    eng::Text* txtName = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::Text* txtNum = nullptr;  ///< the count
    UICommonSlider* goCommonSlider = nullptr;

protected:
    /// The pop-up's widgets and what it binds to them; a pop-up deriving from it lays these rows out too.
    static const std::vector<BoundWidget<UIPopUpUseProp>>& Bindings();
    /// The number shown on the slider and in its field, without the callback.
    void SetShownNumber(int64_t n);

    std::shared_ptr<PropData> _propData;  ///< the stack being used
    int64_t _useNum = 1;                  ///< the number to use
};

}  // namespace wendle
