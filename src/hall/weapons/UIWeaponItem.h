// One weapon card of the weapon center: the shared card every page of the dialog shows.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class WeaponData;

/// A card with or without a weapon. Without one only the grey background shows; with one its
/// quality colour, icon, name and level, and the info and cancel marks the caller asks for.
class UIWeaponItem : public eng::Component {
public:
    /// Gets false for a click on the card, true for a click on its info button.
    using Callback = std::function<void(bool)>;

    // ---- layout fields ----
    eng::Ref<eng::Image> imgBg;           ///< the quality background
    eng::Ref<eng::Image> imgIcon;         ///< the weapon icon
    eng::Ref<eng::Text> txtLv;            ///< the level
    eng::Ref<eng::Text> txtNameLv;        ///< the name (with the level when `_bNameLv`)
    eng::Ref<eng::SceneObject> goInfo;    ///< the info button's object
    eng::Ref<eng::SceneObject> goCancel;  ///< the cancel mark
    eng::Ref<eng::Button> btnCard;        ///< the card's press, bound to `OnClick`
    eng::Ref<eng::Button> btnInfo;        ///< the info button's press, bound to `OnClickInfo`

    /// Stores the five values and refreshes the card; `data` may be empty.
    void SetShowData(std::shared_ptr<WeaponData> data, bool bShowInfo, bool bShowCancel, Callback callback,
                     bool bNameLv);
    /// Replaces the text of `txtNameLv`.
    void SetShowName(const std::string& name);
    /// Replaces the text of `txtLv`.
    void SetShowLv(const std::string& lv);
    /// Writes the name and level texts again from the weapon (nothing without one).
    void ResetName();
    /// The card was pressed: the callback with false.
    void OnClick();
    /// The info button was pressed: the callback with true.
    void OnClickInfo();

    /// The weapon shown, or null.
    [[nodiscard]] const std::shared_ptr<WeaponData>& Data() const { return _data; }

protected:
    void Awake() override;

private:
    void Refresh();

    std::shared_ptr<WeaponData> _data;  ///< the weapon shown; may be empty
    bool _bShowInfo = false;            ///< the info button shows with a weapon
    bool _bShowCancel = false;          ///< the cancel mark shows with a weapon
    bool _bNameLv = false;              ///< name and level in one text
    Callback _callback;                 ///< the press handler
};

}  // namespace wendle
