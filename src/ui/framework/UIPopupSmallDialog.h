// The smaller two-button confirmation dialog.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}

namespace wendle {

template <class Owner>
struct BoundWidget;

/// A free dialog reached through its static `Open`; one loaded instance, refilled by every call.
/// Both buttons always show; the close and first buttons only close it, the second closes it and then
/// calls the stored callback.
class UIPopupSmallDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Common/UIPopupSmallDialog";  ///< layout

    /// The content of the dialog (sic).
    struct ShowContex {
        std::string Title;             ///< the title
        std::string Content;           ///< the text
        std::string BtnTxt1;           ///< the first button's text
        std::string BtnTxt2;           ///< the second button's text
        std::function<void()> Action;  ///< called after the second button closed the dialog; may be empty
    };

    /// Stores the content and shows it on the loaded dialog, or opens it behind the waiting screen.
    static void Open(const std::string& title, const std::string& content, const std::string& btnTxt1,
                     const std::string& btnTxt2, std::function<void()> callback);
    /// The loaded dialog, or null.
    [[nodiscard]] static UIPopupSmallDialog* Instance();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    /// Shows the stored content and fires `CEvent.UIEnableEvent`.
    void _ShowContent();

    eng::Text* txtTitle = nullptr;
    eng::Text* txtContent = nullptr;
    eng::Text* txt0 = nullptr;
    eng::Text* txt1 = nullptr;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPopupSmallDialog>>& Bindings();
    /// The second button: closes, then runs the action.
    void OnClickAction();
};

}  // namespace wendle
