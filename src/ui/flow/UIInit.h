// The splash dialog: the host's splash videos, then its pictures, each faded in and out, and the
// agreement panel that the start-up keeps hidden.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Texture.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class RawImage;
class Text;
class VideoPlayer;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// The agreement pages of the "iosglobal" channel: the Chinese pages' addresses and the English
/// ones that take their place there. Empty: no replacement.
struct UIInitSettings {
    std::string privacyPageZh;   ///< the Chinese privacy-policy page
    std::string privacyPageEn;   ///< its English page
    std::string contractPageZh;  ///< the Chinese game-contract page
    std::string contractPageEn;  ///< its English page

    /// The settings in force (global state: a reset brings back the defaults).
    [[nodiscard]] static UIInitSettings& Current();
};

/// Opened by `InitState`. It plays the splash list of the host in order (videos first, then the
/// pictures), and fires `CEvent.SplashFinishEvent` and disposes itself when the pictures are
/// done or 15 s after it started, whichever comes first.
class UIInit : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Init/UIInit";  ///< layout
    static constexpr std::string_view PrivacyStateKey = "__Privacy_State_Key__";          ///< agreement given
    static constexpr std::string_view _privacyAgreementEn = "《Privacy Agreement》";
    static constexpr std::string_view _userAgreementEn = "《User Agreement》";
    static constexpr std::string_view _paContentEn =
        "Terms of Service and Privacy Policy\n\nBefore using our services, please read the Terms of Service and the "
        "Privacy Policy carefully and make sure you understand and accept them, in particular the clauses that limit "
        "or exclude our liability, the clauses on your rights, and the clauses on how disputes are resolved. By "
        "clicking \"Agree\" you accept the Terms of Service and the Privacy Policy.";
    static constexpr float kFinishTime = 15.0f;  ///< the whole splash's bound, in game seconds
    static constexpr double kVideoCut = 12.0;    ///< a video's bound, in real seconds

    /// The fade's alpha at `ratio` of a picture's time: min(1.5 - |3 ratio - 1.5|, 1).
    [[nodiscard]] static float FadeAlpha(float ratio);

    /// What the splash reports in the program's words ("splash list empty"); none: nowhere.
    using Reporter = std::function<void(const std::string& line)>;
    static void SetReporter(Reporter reporter);

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }
    /// English agreement texts on the "iosglobal" channel.
    void OnUIEnable() override;

    /// Starts the video routine and the 15 s time-out.
    void StartShowSplash();
    /// The video routine, then the picture routine.
    eng::Routine InitCoroutine();
    /// The picture routine, then `Finish`.
    eng::Routine InitLogoCoroutine();
    /// Puts `texture` on screen for `showTime` seconds, the background tinted by its corners.
    void ShowSplash(const eng::TexturePtr& texture, float showTime);
    /// Hides the picture.
    void HideSplash();
    /// Shows the health notice (and hides the picture), or the other way round.
    void SetHealTipsVisible(bool visible);
    /// Fires `CEvent.SplashFinishEvent` and disposes the dialog (a second call does nothing).
    void Finish();

    void _OnClickPrivacy();
    void _OnClickUser();
    /// Opens the web address written in the "Text" child of `text` (http and https only).
    void _OnClickText(eng::Text* text);
    /// Stores the agreement, starts the splash and hides the panel.
    void _OnClickAgree();
    /// Ends the application.
    void _OnClickRefuse();

    eng::Image* Background = nullptr;
    eng::RawImage* Splash = nullptr;
    eng::SceneObject* HealthTips = nullptr;
    eng::SceneObject* _goPrivacy = nullptr;
    eng::Text* _txtContent = nullptr;
    eng::Text* _txtPrivacy = nullptr;
    eng::Text* _txtUser = nullptr;
    eng::Text* _txtAgree = nullptr;
    eng::Text* _txtRefuse = nullptr;
    eng::SceneObject* _btnAgree = nullptr;   ///< bound by name, stays unset
    eng::SceneObject* _btnRefuse = nullptr;  ///< bound by name, stays unset
    float _ratio = 0;                        ///< progress of the current picture's fade
    float _showTime = 1;                     ///< the current picture's time
    eng::RoutineHandle _coroutine;           ///< the running video or picture routine

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    /// Drops the pending time-out.
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIInit>>& Bindings();
    /// The splash list of the host; empty (logged) when the host call fails.
    static std::string ReadSplashList();
};

}  // namespace wendle
