// The world map's main face: the hall's main face run with the map's layout and the map's own controls.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "hall/UIHallMain.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UISlgMainCom;
class UISlgPos;

/// The world map's heads-up display, which the world-map state opens on entry and disposes on leaving. The hall's
/// widgets its layout holds work as on the hall; its button refresh is the map's own, the hall's island refresh,
/// online gift and arena block stay off, and the home button leaves the map. It adds the camera position, the march
/// queue, the position widget and five buttons that open their dialogs by name, and shows and hides the child
/// widgets that were active when it was made together with itself. Leaving the map when its activity closes happens
/// from the per-frame step.
class UISlgMain : public UIHallMain {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/UISlgMain";  ///< layout
    static constexpr int64_t kMapActivityId = 4000;  ///< the world map's activity: the map closes with it

    /// The dialogs the five buttons open by name, with no context.
    static constexpr const char* kSearchDialog = "UISlgMapSearch";          ///< the search button's
    static constexpr const char* kBaseDefenseDialog = "UISlgBaseDefense";   ///< the base defence button's
    static constexpr const char* kOccupyCityDialog = "UIOccupySystemCity";  ///< the occupy-city button's
    static constexpr const char* kAssembleDialog = "UISlgWar";              ///< the assembly button's
    static constexpr const char* kKingCityDialog = "UIKingCity";            ///< the king's city button's

    /// The HUD made last; null once it is destroyed (or disposed).
    [[nodiscard]] static UISlgMain* Instance();

    /// Registers the class (after the hall's main face, whose widget table it extends) with the dialog registry (once).
    static void RegisterClass();

    /// Shows the hall's part, then each child widget of `AllCom` in order.
    void OnUIEnable() override;
    /// Hides the hall's part, then each child widget of `AllCom` in order.
    void OnUIDisable() override;

    void RefreshButtons() override;      ///< `_RefreshButtons`: the map's button states
    void CheckBomb() override {}         ///< `_CheckBomb`: no online gift on the map
    void CheckPVPActivity() override {}  ///< `_CheckPVPActivity`: no arena block on the map
    void OnClickRefresh() override {}    ///< `_OnClickRefresh`: no island refresh on the map
    /// `_OnClickHome`: disposes the HUD, then asks the world-map state to leave the map.
    void OnClickHome() override;

    /// The child widgets shown and hidden with the HUD that still live, in hierarchy order (`_allCom`).
    [[nodiscard]] std::vector<UISlgMainCom*> AllCom() const;

    eng::Text* _txtPos = nullptr;           ///< the camera position
    UISlgMainCom* _marQueue = nullptr;      ///< the march queue, when the layout carries one
    UISlgPos* _posCom = nullptr;            ///< the position widget, when the layout carries one
    eng::SceneObject* _goTarget = nullptr;  ///< hidden at every button refresh

    [[nodiscard]] const eng::Text* TxtPos() const { return _txtPos; }

protected:
    void Awake() override;
    void Update() override;

private:
    /// The HUD's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgMain>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickSearch();       ///< the map search
    void OnClickBaseDefense();  ///< the base defence
    void OnClickOccupyCity();   ///< the system-city overview
    void OnClickAssemble();     ///< the war room
    void OnClickKingCity();     ///< the king's city

    std::vector<eng::Ref<UISlgMainCom>> _allCom;  ///< see AllCom
};

}  // namespace wendle
