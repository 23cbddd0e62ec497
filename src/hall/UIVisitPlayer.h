// The header shown while the player looks at another player's base.
#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "ui/framework/SingleInstanceUI.h"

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

    eng::Text* txtLv = nullptr;            ///< "txtLv"
    eng::Image* imgProcess = nullptr;      ///< "imgProcess": the level progress
    eng::SceneObject* imgVipBg = nullptr;  ///< "imgVipBg": the VIP group
    eng::Text* txtVipLv = nullptr;         ///< "txtVipLv"
    eng::Text* txtUserName = nullptr;      ///< "txtUserName"
    eng::SceneObject* goUnion = nullptr;   ///< "goUnion": the alliance group
    eng::Image* imgUnionIcon = nullptr;    ///< "imgUnionIcon"
    eng::Text* txtUnionName = nullptr;     ///< "txtUnionName"

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshContent();  ///< `_RefreshContent`

    std::shared_ptr<CJsonPlayer> _player;  ///< the visited player's record
    std::unique_ptr<PlayerInfo> _pInfo;    ///< the model its figures are read through
};

}  // namespace wendle
