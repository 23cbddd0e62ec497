// The campaign's daily opening text: a picture and a text that types itself once the transition has ended.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Opened by the campaign screen when the day's opening was not shown yet; closed by its close button.
class UIWarOpening final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/War/UIWarOpening";  ///< layout
    static constexpr const char* kPicRoot = "Assets/ArtResources/Textures/FullTextures/Campaign/";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Appends the text one character a step, `_typingSpeed` seconds per 16-bit unit; a character outside the basic
    /// plane (two units) is appended whole.
    eng::Routine TypeText();
    /// Shows the whole text and swaps the skip button for the close button.
    void Skip();

    [[nodiscard]] const std::string& FullText() const { return _fullText; }
    [[nodiscard]] bool Typing() const { return typing_; }

    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::Image> _imgPic;
    eng::Ref<eng::Button> _btnClose;
    eng::Ref<eng::Button> _btnSkip;
    float _typingSpeed = 0.05f;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIWarOpening>>& Bindings();
    std::string _fullText;
    std::string _currentText;
    bool typing_ = false;  ///< the typing routine runs
};

}  // namespace wendle
