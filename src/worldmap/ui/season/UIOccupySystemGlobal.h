// The world-battle season hub: four tabs (info, quests, pass, gifts), the pass page attached on its first showing,
// and the full-screen introduction video.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace wendle {

struct JCActivityData;
class UISystemGlobalGift;
class UISystemGlobalInfo;
class UISystemGlobalPass;
class UISystemGlobalQuest;
class UIVideoPlayer;

/// Opened by its type name from the feature configuration; it reads no context. The selected tab is kept while
/// the dialog object lives, so a cached hub reopens on the tab last selected.
class UIOccupySystemGlobal : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/OccupySystemGlobal/UIOccupySystemGlobal";
    static constexpr int32_t kRedDotFunction = 10100;
    static constexpr int32_t kQuestTab = 1;
    static constexpr int32_t kPassTab = 2;
    static constexpr const char* kTabRoot = "Assets/ArtResources/Textures/Atlas/SlgOccupySystemGlobal/";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;
    void OnAttachUI(UIAttach* page) override;

    void InitConfig();
    void InitTab();
    void Clear();
    void OnClickTab(int32_t index);
    void UpdateTab();
    void OnClickClose() { Close(); }

    [[nodiscard]] int32_t IndexClicking() const { return _indexClicking; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Button>>& TabButtons() const { return _btnTabList; }
    [[nodiscard]] UISystemGlobalPass* Pass() const { return _pass.get(); }
    [[nodiscard]] UISystemGlobalInfo* Info() const { return _panelInfo.get(); }
    [[nodiscard]] eng::SceneObject* VideoOverlay() const { return _goVideo.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UIOccupySystemGlobal>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    /// A pass page counts as attached while it lives and was not released.
    [[nodiscard]] bool PassAttached() const;
    void SetTabImg(eng::Button* button, bool isActive);  ///< `_SetTabImg`
    void OnShowVideo();                                  ///< `_OnShowVideo`
    void StopVideo();                                    ///< `_StopVideo`

    eng::Ref<UISystemGlobalInfo> _panelInfo;
    eng::Ref<UISystemGlobalQuest> _panelQuest;
    eng::Ref<UISystemGlobalGift> _panelGift;
    eng::Ref<eng::SceneObject> _panelPass;
    eng::Ref<UISystemGlobalPass> _pass;
    eng::Ref<eng::SceneObject> _goVideo;
    eng::Ref<UIVideoPlayer> _videoPlayer;
    eng::Ref<eng::SceneObject> _goTab;
    eng::Ref<eng::Button> _btnTab;
    std::vector<eng::Ref<eng::Button>> _btnTabList;
    std::vector<eng::Ref<eng::SceneObject>> _eventList;
    int32_t _indexClicking = 0;
    const JCActivityData* _config = nullptr;
};

}  // namespace wendle
