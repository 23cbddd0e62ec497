// The header shown while the player looks at another player's base.
#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "ui/framework/SingleInstanceUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonPlayer;
class PlayerInfo;

/// The header shown while the player looks at another player's base; the payload of its context is the visited
/// player's record: its level and progress, VIP level, name, alliance, and the quit button back to the own base.
class UIVisitPlayer : public SingleInstanceUI<UIVisitPlayer> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Visit/UIVisitPlayer";  ///< layout

    UIVisitPlayer();
    ~UIVisitPlayer() override;

    /// Opens the header for `player` behind the waiting screen and ends one frame after it was seen to exist, so
    /// that what follows runs over a complete screen. When the header can no longer come (the dialog manager has
    /// stopped loading it and none exists) it logs and returns to the hall.
    [[nodiscard]] static eng::Routine ShowVisitPlayer(std::shared_ptr<CJsonPlayer> player);

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_FACE; }
    void OnUIEnable() override;

    /// The quit button: the online state enters the hall state.
    static void OnClickQuit();

    [[nodiscard]] const std::shared_ptr<CJsonPlayer>& Player() const { return _player; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] eng::Text* TxtLv() const { return txtLv; }
    [[nodiscard]] eng::Image* ImgProcess() const { return imgProcess; }
    [[nodiscard]] eng::SceneObject* ImgVipBg() const { return imgVipBg; }
    [[nodiscard]] eng::Text* TxtVipLv() const { return txtVipLv; }
    [[nodiscard]] eng::Text* TxtUserName() const { return txtUserName; }
    [[nodiscard]] eng::SceneObject* GoUnion() const { return goUnion; }
    [[nodiscard]] eng::Image* ImgUnionIcon() const { return imgUnionIcon; }
    [[nodiscard]] eng::Text* TxtUnionName() const { return txtUnionName; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static const BindTable<UIVisitPlayer>& Bindings();
    void RefreshContent();          ///< `_RefreshContent`
    void Quit() { OnClickQuit(); }  ///< the quit button's click

    std::shared_ptr<CJsonPlayer> _player;  ///< the visited player's record
    std::unique_ptr<PlayerInfo> _pInfo;    ///< the model its figures are read through

    eng::Text* txtLv = nullptr;
    eng::Image* imgProcess = nullptr;      ///< the level progress
    eng::SceneObject* imgVipBg = nullptr;  ///< the VIP group
    eng::Text* txtVipLv = nullptr;
    eng::Text* txtUserName = nullptr;
    eng::SceneObject* goUnion = nullptr;  ///< the alliance group
    eng::Image* imgUnionIcon = nullptr;
    eng::Text* txtUnionName = nullptr;
};

}  // namespace wendle
