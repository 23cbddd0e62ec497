// The troop ratio panel of the march set-up: a row per unit type, the total, the default toggle, an explanation,
// close and confirm.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UISlgGoOutPercentSettingData;
class UISlgGoOutPercentSettingItem;

/// An overlay inside the march set-up dialog, hidden until opened. Closing keeps what was entered; confirming fills
/// the march by the table and, with the toggle on, remembers it for later dialogs.
class UISlgGoOutPercentSetting : public eng::Component, public CEventOwner {
public:
    /// The folder of the toggle's sprites.
    static constexpr const char* kToggleRoot = "Assets/ArtResources/Textures/Atlas/Map/";

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnClose;                ///< close
    eng::Ref<eng::Text> _txtPercent;                ///< "{0}% / 100%"
    eng::Ref<UISlgGoOutPercentSettingItem> _item1;  ///< the tank row
    eng::Ref<UISlgGoOutPercentSettingItem> _item2;  ///< the infantry row
    eng::Ref<UISlgGoOutPercentSettingItem> _item3;  ///< the aircraft row
    eng::Ref<eng::Button> _btnIsDefault;            ///< the default toggle
    eng::Ref<eng::SceneObject> _goTipContent;       ///< the explanation block
    eng::Ref<eng::Button> _btnTip;                  ///< shows or hides the explanation
    eng::Ref<eng::Button> _btnConfirm;              ///< confirm

    /// Shows the panel for the table `percentSettingData`.
    void InitUI(UISlgGoOutPercentSettingData* percentSettingData);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClickClose();             ///< `_OnClickClose`
    void OnClickDefault();           ///< `_OnClickDefault`
    void OnClickTip();               ///< `_OnClickTip`
    void OnClickConfirm();           ///< `_OnClickConfirm`
    void RefreshUI();                ///< `_RefreshUI`
    void RefreshPercent();           ///< `_RefreshPercent`: the total
    void RefreshPercentList();       ///< `_RefreshPercentList`: the three rows
    void RefreshBtnDefaultStatus();  ///< `_RefreshBtnDefaultStatus`: the toggle's sprite

    eng::Ref<UISlgGoOutPercentSettingData> _percentSettingData;  ///< `_percentSettingData`
};

}  // namespace wendle
