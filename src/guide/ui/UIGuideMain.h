// The simplified main screen shown during the new-player tutorial.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/fwd.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UIAttach;
class UIHallMainRedItem;

/// The simplified main screen of the new-player tutorial, in place of the hall screen. The tutorial's lessons show
/// and hide its hall-like parts one by one, and it hosts the new-player guide page during the new-player phases. Its
/// own buttons do nothing but one: a guest may leave the tutorial to log in with an account.
class UIGuideMain : public SingleInstanceUI<UIGuideMain> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Guide/UIGuideMain";  ///< layout
    static constexpr const char* kKzPageResKey = "Assets/ArtResources/Prefabs/UI/Guide/UINewPlayerGuideKZ";
    static constexpr float kGoLoginDelay = 0.25f;  ///< seconds between the tap and the logout

    /// Opens the screen and, during the new-player phases, attaches the guide page; ends one frame after the page
    /// was attached (or after the screen exists when there is no page).
    [[nodiscard]] static eng::Routine ShowGuide();
    /// The page attached last, kept past the screen's end.
    [[nodiscard]] static UIAttach* GuideAttach();

    /// The player information block, or none.
    [[nodiscard]] eng::SceneObject* GoPlayerInfo() const { return _goPlayerInfo.get(); }
    /// The store button, or none.
    [[nodiscard]] eng::SceneObject* GoStoreButton() const { return _goBtnStore.get(); }
    /// The refresh button, or none.
    [[nodiscard]] eng::SceneObject* GoRefreshButton() const { return _goBtnRefresh.get(); }
    /// The fight button's object, or none.
    [[nodiscard]] eng::SceneObject* GoFightButton() const;
    /// The home button's object, or none.
    [[nodiscard]] eng::SceneObject* GoHomeButton() const;
    /// The building action bar, or none.
    [[nodiscard]] eng::SceneObject* GoBuildingFun() const { return _goBottom.get(); }
    /// The guest's account-login corner, or none.
    [[nodiscard]] eng::SceneObject* GoGuest() const { return _goGuest.get(); }

    /// Shows or hides the store button; when showing, first gives the badge the number of buildings that can be
    /// built.
    void ShowStoreButton(bool bShow);
    /// Shows the action bar's guide button of building function type `btp` with `title` and `content`; nothing
    /// while the action bar component is missing.
    void ShowFunBtn(int32_t btp, const std::string& title, const std::string& content);
    /// Whether the go-to-login routine runs.
    [[nodiscard]] bool GoingToLogin() const { return static_cast<bool>(_tmpCor); }

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_FACE; }
    void OnUIEnable() override;
    void OnUIDisable() override {}
    void OnAttachUI(UIAttach* uiAttach) override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void _OnClickGoLogin();
    [[nodiscard]] eng::Routine _DelayGoLogin();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIGuideMain>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void _OnClickNothing() {}

    eng::Ref<eng::SceneObject> _goPlayerInfo;
    eng::Ref<eng::Text> _txtUserLv;       ///< bound only
    eng::Ref<eng::Image> _imgLvProc;      ///< bound only
    eng::Ref<eng::SceneObject> _goVip;    ///< bound only
    eng::Ref<eng::Text> _txtVipLv;        ///< bound only
    eng::Ref<eng::Text> _txtUserName;     ///< bound only
    eng::Ref<eng::SceneObject> _goUnion;  ///< bound only
    eng::Ref<eng::Image> _imgUnionIcon;   ///< bound only
    eng::Ref<eng::Text> _txtUnionName;    ///< bound only
    eng::Ref<eng::SceneObject> _goBtnRefresh;
    eng::Ref<eng::SceneObject> _goBtnStore;
    eng::Ref<UIHallMainRedItem> _shopRedItem;  ///< the first badge inside the store button
    eng::Ref<eng::SceneObject> _goBottom;      ///< hidden on creation
    eng::Ref<eng::SceneObject> _goBotRight;    ///< bound only
    eng::Ref<eng::Button> _btnFight;
    eng::Ref<eng::Button> _btnHome;
    eng::Ref<eng::SceneObject> _goGuideNode;  ///< where the guide page is attached
    eng::Ref<eng::SceneObject> _goGuest;      ///< the guest's login corner
    eng::RoutineHandle _tmpCor;               ///< the running go-to-login routine
};

}  // namespace wendle
