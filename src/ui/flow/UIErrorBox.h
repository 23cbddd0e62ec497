// A one-button error box whose button quits the application.
#pragma once

#include <string>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// Shows a text over everything beside it; its "OK" button quits. The layout comes from
/// "BasePackage", so it shows also when the downloadable packages are broken.
class UIErrorBox : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Login/UIErrorBox";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }

    /// Registers the class with the dialog registry (once), its layout from "BasePackage".
    static void RegisterClass();

    /// Keeps `cloneObject` and binds its child text "Content" and child button "OK".
    void Create(eng::SceneObject* cloneObject);
    /// Sets the text, activates the box and moves it in front of its siblings.
    void Show(const std::string& content);
    /// Empties the text and deactivates the box.
    void Hide();
    /// Whether the box is active.
    [[nodiscard]] bool ActiveSelf() const;
    /// Quits the application.
    void OnClickOK();

    eng::Ref<eng::SceneObject> _cloneObject;  ///< the box
    eng::Ref<eng::Text> _content;             ///< "Content"
    eng::Ref<eng::Button> _btnOK;             ///< "OK"
};

}  // namespace wendle
