// The pop-up that asks the player to confirm a credit price the caller worked out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}

namespace wendle {

template <class Owner>
struct BoundWidget;

/// A free pop-up reached through its static `Show`; one loaded instance, refilled by every call.
/// The callback hears `true` when the player confirmed and owns the credits, `false` when the
/// player closed the pop-up, and nothing when the player confirmed without the credits and was
/// sent to the missing-credits prompt.
class UIPopupCost final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Common/UIPopupCost";  ///< layout

    /// Stores the content and shows it on the loaded pop-up, or opens it behind the waiting screen.
    static void Show(const std::string& title, const std::string& content, int32_t feeCnt,
                     std::function<void(bool)> callback);
    /// The loaded pop-up, or null once it has been destroyed.
    [[nodiscard]] static UIPopupCost* Instance();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    /// Shows the stored title, content and fee (red when the credits do not cover it).
    void _RefreshContent();

    eng::Text* txtTitle = nullptr;
    eng::Text* txtDesc = nullptr;  ///< the content
    eng::Text* txtFee = nullptr;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPopupCost>>& Bindings();
    void OnClickBuy();
    void OnClickClose();
};

}  // namespace wendle
