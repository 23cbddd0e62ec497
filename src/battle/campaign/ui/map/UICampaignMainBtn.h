// The campaign screen's button for one campaign function (a stage play), and the interface the bottom-right panel
// places its play buttons through.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CampaignFuncData;
class GrayGraphics;
class RedDotCom;
class UICampaignFuncJump;

/// A play button as the bottom-right panel sees it.
class ICampaignMainBtn {
public:
    virtual ~ICampaignMainBtn() = default;
    virtual void SetActive(bool active) = 0;
    virtual void Show(int32_t funcID, int32_t campaignID) = 0;
};

/// Its references are set in the layout; the jump is the `UICampaignFuncJump` on the same element.
class UICampaignMainBtn : public eng::Component, public ICampaignMainBtn {
public:
    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    void SetActive(bool active) override;
    void Show(int32_t funcID, int32_t campaignID) override;
    /// Greys the button while its function says so.
    void SetState();

    /// The shown function's data (`_functionData`), looked up again so a reloaded function table never leaves a
    /// stale pointer; null for a function without data.
    [[nodiscard]] CampaignFuncData* FunctionData() const;

    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Atlas/Campaign/";

    /// The play's name.
    [[nodiscard]] eng::Text* NameText() const { return _txtName.get(); }

    // ---- layout fields ----
    eng::Ref<RedDotCom> _comRed;
    eng::Ref<eng::Image> _imgActivity;
    eng::Ref<eng::Text> _txtTimer;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::SceneObject> _goLock;
    eng::Ref<GrayGraphics> _grayGraphics;

protected:
    void Awake() override;

private:
    int32_t _funcID = 0;  ///< the function shown
    eng::Ref<UICampaignFuncJump> _jumpCom;
};

}  // namespace wendle
