// The ore-war page: ten strongholds at fixed places, the page's title and owner, the own alliance's share, paging
// with wrap-around, the stronghold panel, and the buttons to the help, the log, the ranking and the defence editor.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "config/tables/JCMine.gen.h"
#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UIOresWarInfoDialog;
class UIOresWarTown;

/// One page of the ore war in either form (the normal one, group 20004, or the cross-server one, 20010, as
/// `OresWarMgr.GroupType` says). It is opened once the page data is there and redraws on each page reply.
class UIOresWarDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIOresWarDialog";  ///< layout
    static constexpr int32_t kTownCount = 10;        ///< strongholds on a page
    static constexpr float kMapRefreshSeconds = 15;  ///< the map timer's period

    /// The local positions of the ten strongholds (not taken from the layout).
    static constexpr std::array<eng::Vector2, kTownCount> _townPos = {{{-234, 50},
                                                                       {-58, 64},
                                                                       {147, 47},
                                                                       {-317, -120},
                                                                       {-127, -107},
                                                                       {25, -63},
                                                                       {261, -89},
                                                                       {-247, -246},
                                                                       {-36, -238},
                                                                       {132, -216}}};

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Draws the current page; a page that is missing, or lacks one of its ten strongholds, leaves the screen as it
    /// was.
    void OnCheckUI();
    /// Shows the pointer at the deploy button while no defence layout of the ore war on show is saved.
    void OnCheckGuide();

    void OnClickClose();
    void OnClickReturn();
    void OnClickRight();
    void OnClickLeft();
    void OnClickInfo();
    void OnClickReport();
    void OnClickDeploy();
    void OnClickRank();

    [[nodiscard]] const std::vector<eng::Ref<UIOresWarTown>>& TownList() const { return _townList; }
    [[nodiscard]] UIOresWarInfoDialog* OccupyWindow() const { return _occupyWindow.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIOresWarDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void InitTown();
    /// `_OnShowWindow`: opens the panel for stronghold `index` of the current page.
    void OnShowWindow(int32_t index);
    /// `_OnHideWindow`: hides the touch mask, which closes the panel.
    void OnHideWindow();
    /// The current page's entry of the page map with all ten strongholds, or null after the diagnostic.
    [[nodiscard]] const JCMineMapData* CurrentPage() const;
    /// `UpdateMapTimer`: every 15 s, while no panel is open, asks for the current page again.
    eng::Routine UpdateMapTimer();

    /// The manager's page map, taken when shown; the manager refills this same map on each reply.
    const std::map<int32_t, JCMineMapData>* _mineMapConfig = nullptr;
    eng::Ref<eng::SceneObject> _goTown;               ///< parent of the stronghold buttons
    eng::Ref<UIOresWarTown> _goTownItem;              ///< the stronghold template
    std::vector<eng::Ref<UIOresWarTown>> _townList;   ///< the ten clones, index 0 to 9
    eng::Ref<eng::Text> _txtLabel1;                   ///< page title
    eng::Ref<eng::Text> _txtLeague;                   ///< the page owner's name
    eng::Ref<eng::Text> _txtLeaguePercent;            ///< the own alliance's share
    eng::Ref<eng::Text> _txtTitle;                    ///< dialog title
    eng::Ref<eng::SceneObject> _imgBackgroundGlobal;  ///< background of the cross-server form
    eng::Ref<eng::SceneObject> _goHill;               ///< scenery of the normal form
    eng::Ref<UIOresWarInfoDialog> _occupyWindow;      ///< the stronghold panel
    eng::Ref<eng::SceneObject> _imgMaskTouch;         ///< touch blocker while the panel is open
    eng::Ref<eng::SceneObject> _imgArrow;             ///< pointer at the deploy button
    eng::Ref<eng::SceneObject> _btnRank;              ///< ranking button
    eng::RoutineHandle mapTimer_;                     ///< the running map timer
};

}  // namespace wendle
