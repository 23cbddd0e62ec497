// The card that announces the next quest chapter after a chapter reward was claimed.
#pragma once

#include <vector>

#include "config/tables/JCShop.gen.h"
#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Opened only by the quest dialog, with no context; its close reports the chapter to the story plots.
class UIQuestNextChapter final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Quest/UIQuestNextChapter";
    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/FullTextures/Quest/";
    static constexpr float kFade = 0.3f;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    /// Shows the current chapter and fades its picture in; without a chapter row the card closes.
    void InitUI();
    /// Fades the picture out, then reports the chapter and closes.
    void OnClickClose();
    /// The card's first line, the chapter now open.
    [[nodiscard]] const eng::Text* TipText() const { return _txtTip1.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Ref<eng::Text> _txtTip1;
    eng::Ref<eng::Text> _txtTip2;
    eng::Ref<eng::Text> _txtTip3;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Button> _btnClose;
    JCQuestChapterData _chapterConfig;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIQuestNextChapter>>& Bindings();
    bool _closing = false;
};

}  // namespace wendle
