// The simplified main screen shown during the new-player tutorial.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/fwd.h"
#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

/// The simplified main screen of the new-player tutorial, whose parts the lessons show and hide one by one. So far
/// it finds its parts by name under its own object and is reached through `Instance`; the parts' content (the
/// player figures, the badge count, the action bar's buttons) comes with its feature.
class UIGuideMain : public SingleInstanceUI<UIGuideMain> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Guide/UIGuideMain";  ///< layout

    /// The player information block ("goPlayerInfo"), or none.
    [[nodiscard]] eng::SceneObject* GoPlayerInfo() const { return _goPlayerInfo.get(); }
    /// The store button ("btnShop"), or none.
    [[nodiscard]] eng::SceneObject* GoStoreButton() const { return _goBtnStore.get(); }
    /// The refresh button ("btnRefresh"), or none.
    [[nodiscard]] eng::SceneObject* GoRefreshButton() const { return _goBtnRefresh.get(); }
    /// The fight button ("btnFight"), or none.
    [[nodiscard]] eng::SceneObject* GoFightButton() const { return _btnFight.get(); }
    /// The home button ("btnHome"), or none.
    [[nodiscard]] eng::SceneObject* GoHomeButton() const { return _btnHome.get(); }
    /// The building action bar ("goBottom"), or none.
    [[nodiscard]] eng::SceneObject* GoBuildingFun() const { return _goBottom.get(); }

    /// Shows or hides the store button (its badge comes with the screen's content).
    void ShowStoreButton(bool bShow);
    /// Shows the action bar's guide button of building function type `btp` with `title` and `content`; nothing
    /// while the action bar component is missing.
    void ShowFunBtn(int32_t btp, const std::string& title, const std::string& content);

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_FACE; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    eng::Ref<eng::SceneObject> _goPlayerInfo;  ///< "goPlayerInfo"
    eng::Ref<eng::SceneObject> _goBtnRefresh;  ///< "btnRefresh"
    eng::Ref<eng::SceneObject> _goBtnStore;    ///< "btnShop"
    eng::Ref<eng::SceneObject> _goBottom;      ///< "goBottom", hidden on creation
    eng::Ref<eng::SceneObject> _btnFight;      ///< "btnFight"
    eng::Ref<eng::SceneObject> _btnHome;       ///< "btnHome"
};

}  // namespace wendle
