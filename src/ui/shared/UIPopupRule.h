// The pop-up that shows a rules text assembled from numbered localization keys.
#pragma once

#include <string>
#include <vector>

#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}

namespace wendle {

template <class Owner>
struct BoundWidget;

/// A free pop-up reached through its static `ShowRule`; one loaded instance, refilled by every call.
class UIPopupRule final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Common/UIPopupRule";  ///< layout
    static constexpr int kMaxLines = 100;  ///< lines taken from numbered keys at most

    /// Shows `title` and `desList`, each line followed by a line break.
    static void ShowRule(const std::string& title, const std::vector<std::string>& desList);
    /// The title of `ruleKey`_t and the lines `ruleKey`_0 .. below the number in `ruleKey`_n.
    static void ShowRule(const std::string& ruleKey);
    /// The loaded pop-up, or null once it has been destroyed.
    [[nodiscard]] static UIPopupRule* Instance();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    /// Activates the pop-up and shows the stored title and lines.
    void Refresh();

    eng::Text* txtTitle = nullptr;
    eng::Text* txtDesc = nullptr;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPopupRule>>& Bindings();
};

}  // namespace wendle
