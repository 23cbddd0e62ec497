// The featured hero's preview card: the hero face, the text face and the flip between them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Quaternion.h"
#include "engine/routine/Routine.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// Opened by the limited hero lottery; shows the hero that the hero lottery activity's row names.
class UIHeroPreviewDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIHeroPreviewDialog";
    static constexpr int32_t kHeroActivity = 10002;  ///< the activity type whose row names the hero
    static constexpr int32_t kHeroPictureType = 8;   ///< the item kind whose pictures are hero paintings
    static constexpr float kHalfSeconds = 0.25f;     ///< each half of the flip

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    void InitUI();
    /// Starts the flip; nothing while one runs.
    void PlayFlip();
    /// The face now up.
    [[nodiscard]] eng::SceneObject* GetClipRect() const;
    void OnShowText();
    void OnHideText();

    [[nodiscard]] bool front() const { return _front; }
    [[nodiscard]] bool isFliping() const { return _isFliping; }  ///< (sic)

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    static const BindTable<UIHeroPreviewDialog>& Bindings();
    eng::Routine FlipCard();

    eng::Ref<eng::SceneObject> _goHeroTouch;
    eng::Ref<eng::SceneObject> _goTextTouch;
    eng::Ref<eng::Text> _txtHeroName;
    eng::Ref<eng::Text> _txtSkillName;
    eng::Ref<eng::Text> _txtSkillDesc;
    eng::Ref<eng::Text> _txtHeroType;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Image> _imgHero;
    eng::Ref<eng::Image> _imgLight1;
    eng::Ref<eng::Image> _imgLight2;
    eng::Ref<eng::Image> _imgLight3;
    eng::Ref<eng::Image> _imgLight4;
    bool _isFliping = false;  ///< (sic)
    bool _front = true;
    eng::Quaternion restRotation_;  ///< the rotation the running flip started from
};

}  // namespace wendle
