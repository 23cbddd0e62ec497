// The resource card pop-up: a card that fills one base resource, with its storage shown and a
// confirmation from half full.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct ItemIconData;
template <class Owner>
struct BoundWidget;

/// Opened with a context whose `customContex` is the card's `std::shared_ptr<ItemIconData>`.
class UIUseResCard final : public CGameUI {
public:
    static constexpr const char* kResKey = "Bag/UIUseResCard";  ///< layout
    /// The resource pictures' folder.
    static constexpr const char* kResIconRoot = "Assets/ArtResources/Textures/Atlas/Common/";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    void Refresh();
    /// The use button: asks first from half full, then sends the first owned card's stack.
    void OnClickUse();

    [[nodiscard]] float ResPer() const { return _resPer; }
    [[nodiscard]] bool CanUse() const { return _canUse; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Image* imgIcon = nullptr;     ///< the card
    eng::Image* imgResIcon = nullptr;  ///< the resource
    eng::Text* txtName = nullptr;
    eng::Text* txtNumber = nullptr;
    eng::Text* txtDescribe = nullptr;
    eng::Text* txtResValue = nullptr;
    eng::SceneObject* goSliderValue = nullptr;  ///< the storage bar
    eng::Button* btnUse = nullptr;

private:
    /// The pop-up's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIUseResCard>>& Bindings();
    void ShowResource();
    void SendUse();
    void OnUseResCardSuccess();

    std::shared_ptr<ItemIconData> _data;  ///< the card
    float _resPer = 1;                    ///< current amount over the maximum
    std::string _curResString;            ///< the resource name's text key
    bool _canUse = false;                 ///< the use button works
};

}  // namespace wendle
