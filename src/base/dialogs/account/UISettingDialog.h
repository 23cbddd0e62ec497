// The settings dialog: music and sound effects, the notch margin, the language, the home base's background and the
// two web pages.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "ui/common/localization/LanguageType.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Dropdown;
class Slider;
class Toggle;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// The addresses of the privacy policy and the user agreement used when the host's base configuration has none.
/// Both are empty until the program sets them: a page without an address opens nothing.
struct SettingPageAddresses {
    std::string privacyUrl;    ///< the privacy policy
    std::string agreementUrl;  ///< the user agreement
};

/// Holds the player's local options (kept by `GameSettings`) and leads to the account dialog, the background switch
/// and the web pages, which open only over https.
class UISettingDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Account/UISettingDialog";  ///< layout
    static constexpr const char* kBackgroundCd = "game.switchBackground";  ///< the background press's cool-down key
    static constexpr int64_t kBackgroundCdMs = 2000;                       ///< its interval

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }

    /// The fallback addresses of the two pages (process-wide settings).
    [[nodiscard]] static SettingPageAddresses& Pages();

    /// Sets music off (`OnClickMusic`), refreshes the toggles and switches the audio.
    void OnClickMusic();
    /// Sets music on (`_OnClickMusicClose`).
    void OnClickMusicClose();
    /// Sets sound effects off (`OnClickEffect`).
    void OnClickEffect();
    /// Sets sound effects on (`_OnClickEffectClose`).
    void OnClickEffectClose();

    void OnMusicToggle(bool on);       ///< the music toggle
    void OnEffectToggle(bool on);      ///< the sound effects toggle
    void OnSliderChange(float value);  ///< the notch slider
    void OnLanguageChange(int value);  ///< the language drop-down
    void OnClickAccount();             ///< opens the account dialog
    void OnClickBackground();
    void OnClickPrivacy();    ///< the privacy policy's link
    void OnClickAgreement();  ///< the user agreement's link

    /// The supported languages, as last read.
    [[nodiscard]] const std::vector<std::pair<LanguageType, std::string>>& Languages() const { return _lags; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISettingDialog>>& Bindings();
    void RefreshToggles();
    void RefreshSlider();
    void RefreshLanguage();
    void SetMusic(bool on);
    void SetEffect(bool on);
    eng::Routine ChangeLanguage(LanguageType id);
    static void OpenPage(const char* configKey, const std::string& fallback);

    std::vector<std::pair<LanguageType, std::string>> _lags;  ///< the supported languages (id, display name)
    eng::Ref<eng::Toggle> toggleMusic_;
    eng::Ref<eng::Toggle> toggleEffect_;
    eng::Ref<eng::SceneObject> goAdjust_;
    eng::Ref<eng::Slider> sliderAdjust_;
    eng::Ref<eng::SceneObject> goLanguage_;
    eng::Ref<eng::Dropdown> goDropDown_;
};

}  // namespace wendle
