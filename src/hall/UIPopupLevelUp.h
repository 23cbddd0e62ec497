// The pop-up of a player level reached.
#pragma once

#include <vector>

#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Text;
}

namespace wendle {

template <class Owner>
struct BoundWidget;

/// The pop-up of a player level reached. The hall state opens it by name with the new level as
/// the context's tab; its OK button destroys it rather than closing it.
class UIPopupLevelUp : public SingleInstanceUI<UIPopupLevelUp> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/HallMain/UIPopupLevelUp";  ///< layout

    // The pop-up stands among the dialogues, not the message boxes its first frame used: it is a
    // window of its own that the player closes, not a notice over whatever is open.
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Shows the context's tab when it is 1 or more, else the own player's current level.
    void OnUIEnable() override;
    /// `_OnClickOk()`: destroys the dialog.
    void OnClickOk();

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Text* _txtLevel = nullptr;  ///< the level reached

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPopupLevelUp>>& Bindings();
};

}  // namespace wendle
