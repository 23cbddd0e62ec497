// The dialog that holds the login back while the player's base is under attack: the time left and a retry.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Shows the attack's remaining time, refreshed every second while visible. The retry button
/// looks grey until the tenth refresh since the dialog appeared or since the last retry; a
/// press works either way and calls the stored callback, which sends the login again.
class UIAttackedDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Login/UIAttackedDialog";  ///< layout
    static constexpr float kGrayRefreshes = 10;  ///< refreshes until the retry button looks normal

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// Stores `endTime` (server seconds) and `callback`, and opens the dialog unless it is open
    /// and shown already, in which case it shows the new end time.
    static void ShowAttacked(int64_t endTime, std::function<void()> callback);
    /// Closes the dialog when it is open.
    static void CloseIfOpen();
    [[nodiscard]] static int64_t EndTime();

    eng::Text* _txtRemainTime = nullptr;
    eng::SceneObject* _btnRetry = nullptr;
    /// Whether the retry button looks grey (`_btnGray`).
    [[nodiscard]] bool RetryGrey() const { return _btnGray; }
    [[nodiscard]] float GrayTime() const { return _grayTime; }

    void _RefreshContent();
    void _OnClickRetry();
    void _OnClickClose();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAttackedDialog>>& Bindings();
    void SetGray(bool grey);

    eng::SceneObject* closeButton_ = nullptr;  ///< hidden: the dialog closes only by retrying
    bool _btnGray = false;
    float _grayTime = 0;
    std::string _strRT;  ///< looked up once
};

}  // namespace wendle
