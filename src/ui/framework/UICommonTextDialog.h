// The text dialog with an optional picture, opened with its payload in the context.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// The payload of `UICommonTextDialog`.
struct CommonTextDialogData {
    std::string title;     ///< the title
    std::string desc;      ///< the text
    std::string Icon;      ///< the picture's name; empty: no picture
    std::string IconRoot;  ///< the picture's folder

    CommonTextDialogData() = default;
    CommonTextDialogData(std::string t, std::string d) : title(std::move(t)), desc(std::move(d)) {}
};

/// Opened through `CUIManager::OpenUI` with a `CommonTextDialogData` (or a shared pointer to
/// one) as the context's `customContex`; without one it logs and disposes itself. Its close
/// button disposes it.
class UICommonTextDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Common/UICommonTextDialog";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    eng::Text* _title = nullptr;
    eng::Text* _desc = nullptr;
    eng::Image* _imageIcon = nullptr;
    eng::RectTransform* _rectDescContent = nullptr;
    std::optional<CommonTextDialogData> _showParam;  ///< the payload shown

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICommonTextDialog>>& Bindings();
    void OnClickClose() { Dispose(); }
};

}  // namespace wendle
