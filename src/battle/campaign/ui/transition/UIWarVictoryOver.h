// The victory screen after a won campaign battle: the battle's portrait and kill sentence, marks popping up one
// after another, the portrait turning grey, and a fade-out that closes the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class GrayGraphics;

/// Opened by name after a won campaign battle; the animation starts when the loading screen ends the transition.
class UIWarVictoryOver final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/War/UIWarVictoryOver";  ///< layout
    static constexpr const char* kPortraitRoot = "Assets/ArtResources/Textures/Atlas/Campaign/";
    static constexpr float kMarkDelay = 1.0f;   ///< before the first mark, less one step
    static constexpr float kMarkStep = 0.05f;   ///< between two marks
    static constexpr float kMarkGrow = 0.15f;   ///< a mark growing to full size
    static constexpr float kGrayPause = 0.3f;   ///< after a mark's growth, before the grey
    static constexpr float kClosePause = 1.5f;  ///< after the grey, before the fade
    static constexpr float kFade = 0.3f;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The portrait and sentence of the last campaign battle, then the marks' sequences.
    void StartAni();
    void OnGray();
    void OnClose();

    /// The victory's sentence.
    [[nodiscard]] eng::Text* DescText() const { return _txtDesc.get(); }

    eng::Ref<eng::Image> _imgPeople;
    eng::Ref<GrayGraphics> _imgPeopleGray;
    eng::Ref<eng::SceneObject> _goBullet;
    eng::Ref<eng::Text> _txtDesc;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIWarVictoryOver>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void KillTweens();

    int32_t _grayCount = 0;
    int32_t _closeCount = 0;
};

}  // namespace wendle
