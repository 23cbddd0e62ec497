// One day of the new-year sign-in calendar: its reward, its date, its state look and its sign button.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace eng

namespace wendle {

struct JCNormalLoginData;
class UIPropItem;

/// A day cell placed under the calendar's "goSignLayout"; its widgets are set in the layout. It works from its row
/// and `ActivitySignMgr` alone.
class UINewYearSignItem : public eng::Component {
public:
    static constexpr const char* kAtlasRoot = "Assets/ArtResources/Textures/Atlas/NewYear/";  ///< backgrounds

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtDay;                   ///< the row's date
    eng::Ref<eng::Text> _txtClaim;                 ///< the state's label
    eng::Ref<eng::Text> _txtRepair;                ///< kept hidden
    eng::Ref<eng::Text> _txtName;                  ///< the reward's name (optional)
    eng::Ref<eng::Text> _txtNumber;                ///< the reward's count (optional)
    eng::Ref<eng::Image> _imgBackground;           ///< the state's background (optional)
    eng::Ref<eng::Image> _imgMask;                 ///< dims a signed day
    eng::Ref<eng::Image> _imgDone;                 ///< marks a signed day
    eng::Ref<eng::Button> _btnSign;                ///< signs today or re-signs a missed day
    eng::Ref<UIPropItem> _rewardItem;              ///< the day's reward
    eng::Ref<eng::ParticleSystem> _particleFrame;  ///< the cell's glow (optional)

    /// Binds the row and redraws the cell. The row lives with `ActivitySignMgr`'s table.
    void SetConfig(const JCNormalLoginData* row);
    /// The button: signs today, or re-signs the missed day after its price check; nothing in other states.
    void OnClickSign();

    [[nodiscard]] const JCNormalLoginData* Config() const { return _config; }
    /// The state's label; null without one.
    [[nodiscard]] const eng::Text* ClaimText() const { return _txtClaim.get(); }

    /// Registers the cell's layout fields (once, with the type table's shipping).
    [[nodiscard]] static bool Shipped();

protected:
    /// Binds the button.
    void Awake() override;

private:
    void RefreshContent();  ///< `_RefreshContent`

    const JCNormalLoginData* _config = nullptr;  ///< `_config`
};

}  // namespace wendle
