// The settings dialog: the two toggles and the notch slider in the local settings, the language change's lock, the
// background press's cool-down and its two outcomes, and the web pages that open only over https.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/platform/GameSettings.h"
#include "base/dialogs/account/UISettingDialog.h"
#include "base/dialogs/vip/VipDialogFixture.h"
#include "engine/app/Application.h"
#include "engine/app/LocalSettings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/ports/FakeAudio.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIScreenLock.h"
#include "util/host/AppUtil.h"

namespace wendle::test {
namespace {

// Works the dialog's widgets and compares the effects outside it: stored settings, audio calls,
// the screen lock, offered pop-ups, requests and opened addresses. Settings, languages and player
// data are put in place before OpenSettings so that the dialog starts from them. Audio calls,
// pop-ups and opened addresses pile up during a test, so the checks compare whole lists or growing
// counts.
class UISettingDialogTest : public VipDialogTest {
protected:
    UISettingDialog* OpenSettings() { return Open<UISettingDialog>(); }
    static eng::LocalSettings& Local() { return eng::LocalSettings::Get(); }
    std::shared_ptr<FakeAudio> audio = FakeAudio::Install();
};

TEST_F(UISettingDialogTest, TheTogglesWriteTheirSettingsAndSwitchTheAudio) {
    Local().SetInt(GameSettings::BgmOnKey, 1);
    Local().SetInt(GameSettings::AudioOnKey, 1);
    ASSERT_NE(OpenSettings(), nullptr);
    ASSERT_TRUE(ui.Click("toggleMusic"));
    // The key is spelled out instead of taken from GameSettings, so a changed key, which would
    // lose players' stored choices, fails here. The default -1 tells a missing value from a stored
    // 0.
    EXPECT_EQ(Local().GetInt("_Bgm_On_", -1), 0);
    EXPECT_EQ(Local().GetInt("_Audio_On_", -1), 1);
    ASSERT_TRUE(ui.Click("toggleEffect"));
    EXPECT_EQ(Local().GetInt("_Audio_On_", -1), 0);
    ASSERT_TRUE(ui.Click("toggleMusic"));
    EXPECT_EQ(Local().GetInt("_Bgm_On_", -1), 1);
    // The whole list is compared, so opening the dialog must not switch the audio, and each click
    // does so once.
    EXPECT_EQ(audio->calls, (std::vector<std::string>{"bgm:0", "audio:0", "bgm:1"}));
}

TEST_F(UISettingDialogTest, TheSliderMapsToTheNotchMargin) {
    Local().SetFloat(GameSettings::NotchAdjustKey, 40);
    ASSERT_NE(OpenSettings(), nullptr);
    eng::Slider* slider = Named("sliderAdjust")->GetComponent<eng::Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    // The slider's 0 to 1 spans a margin of 0 to 160: the stored 40 gives 40 / 160 = 0.25 above,
    // and 0.1 gives 16 here.
    for (auto [value, margin] : std::vector<std::pair<float, float>>{{0.5f, 80}, {1, 160}, {0.1f, 16}}) {
        slider->SetValue(value);
        EXPECT_FLOAT_EQ(Local().GetFloat("__NotchAdjustValue__", -1), margin) << value;
    }
}

TEST_F(UISettingDialogTest, ANewLanguageHoldsTheLockUntilItsTableHasLoaded) {
    Localization::SetCfgLanguages("English,Japanese");
    Localization::Instance()->ResetLanguages();
    UISettingDialog* dlg = OpenSettings();
    ASSERT_NE(dlg, nullptr);
    const auto& langs = dlg->Languages();
    ASSERT_GE(langs.size(), 2u);
    EXPECT_TRUE(Shown("goLanguage"));
    eng::Dropdown* dd = Named("goDropDown")->GetComponent<eng::Dropdown>();
    // Options and languages share their index, which the lookups below rely on.
    ASSERT_EQ(dd->options.size(), langs.size());
    const LanguageType current = Localization::Instance()->CurrentLanguageType();
    const int chosen = dd->value();
    EXPECT_EQ(langs[static_cast<size_t>(chosen)].first, current);

    dd->SetValue(chosen);  // the current language again
    EXPECT_FALSE(UIScreenLock::IsLocked()) << "released at once";

    const int other = chosen == 0 ? 1 : 0;
    dd->SetValue(other);
    EXPECT_TRUE(UIScreenLock::IsLocked());
    // The language type changes at once while the lock stays on; the lock is what covers the time
    // until the texts are there.
    EXPECT_EQ(Localization::Instance()->CurrentLanguageType(), langs[static_cast<size_t>(other)].first);
    ASSERT_TRUE(h.RunUntil([] { return !UIScreenLock::IsLocked(); }, 600));
    EXPECT_EQ(Local().GetInt("_use_language__", -1), static_cast<int>(langs[static_cast<size_t>(other)].first));
}

TEST_F(UISettingDialogTest, OneLanguageHidesTheLanguageGroup) {
    Localization::SetCfgLanguages("English");
    Localization::Instance()->ResetLanguages();
    UISettingDialog* dlg = OpenSettings();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Languages().size(), 1u);
    EXPECT_FALSE(Shown("goLanguage"));
}

TEST_F(UISettingDialogTest, ABackgroundPressWithinTwoSecondsIsIgnored) {
    ASSERT_NE(OpenSettings(), nullptr);
    ASSERT_TRUE(ui.Click("btnBackground"));
    ASSERT_EQ(dialogs->Of("open1").size(), 1u) << "no first purchase: the shop is offered";
    EXPECT_EQ(dialogs->Of("open1")[0].texts,
              (std::vector<std::string>{"T:tip", "T:system_tips_31", "T:system_tips_32"}));
    h.RunFor(1.5);
    ASSERT_TRUE(ui.Click("btnBackground"));
    EXPECT_EQ(dialogs->Of("open1").size(), 1u);
    // 1.5 + 0.6 = 2.1 s after the first press, but only 0.6 s after the ignored one. That this
    // press works shows that an ignored press does not restart the cool-down.
    h.RunFor(0.6);
    ASSERT_TRUE(ui.Click("btnBackground"));
    EXPECT_EQ(dialogs->Of("open1").size(), 2u);

    charge->canShowPay = false;
    // Waits out the cool-down, so that only canShowPay can be the reason why nothing opens.
    h.RunFor(2.1);
    ASSERT_TRUE(ui.Click("btnBackground"));
    EXPECT_EQ(dialogs->Of("open1").size(), 2u) << "nothing while the shop may not show";
    EXPECT_EQ(net.Sent("game.switchBackground"), 0u);
}

TEST_F(UISettingDialogTest, AFirstPurchaseSwitchesTheBackgroundAtOnce) {
    // This flag alone turns the same press from a shop offer into a request.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->isFirstCharge = true;
    ASSERT_NE(OpenSettings(), nullptr);
    ASSERT_TRUE(ui.Click("btnBackground"));
    ASSERT_TRUE(Settle("game.switchBackground", 1));
    EXPECT_EQ(net.Body("game.switchBackground"), R"({"bgPic":1})");
    EXPECT_TRUE(dialogs->Of("open1").empty());
}

TEST_F(UISettingDialogTest, APageOpensOnlyOverHttps) {
    // The host's config lacks the pages' keys, so the built-in address applies until a row sets a
    // value.
    net.host->Respond("getBaseConfig", eng::HostResult::Ok(std::string(R"({"other":"x"})")));
    struct Case {
        const char* button;
        const char* configured;  // the host's value of the page's key; "" for none
        const char* fallback;    // the built-in address
        const char* opened;      // "" for nothing
    };
    // A configured value takes precedence even when it is refused: the http address in the fifth
    // row opens nothing, although its fallback is https.
    const Case cases[] = {
        {"txtYH", "", "", ""},  // no address at all
        {"txtYH", "", "http://example.org/terms", ""},
        {"txtYH", "", "https://example.org/terms", "https://example.org/terms"},
        {"txtYS", "https://example.org/privacy", "", "https://example.org/privacy"},
        {"txtYS", "http://example.org/privacy", "https://example.org/other", ""},
        {"txtYS", "javascript:alert(1)", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button + std::string(" ") + c.configured + " / " + c.fallback);
        // An empty value leaves the config as it is, so an earlier row's address would remain;
        // each txtYS row therefore sets its own.
        if (*c.configured) {
            AppUtil::UpdateBaseConfig("privacyUrl", c.configured);
        }
        // Both pages get the same fallback, so the row need not know which entry belongs to its
        // button.
        UISettingDialog::Pages() = {c.fallback, c.fallback};
        UISettingDialog* dlg = OpenSettings();
        ASSERT_NE(dlg, nullptr);
        // Opened addresses add up over the rows, so each row checks for growth by one or none.
        const size_t before = eng::Application::Get().OpenedUrls().size();
        ASSERT_TRUE(ui.Click(c.button));
        const auto& urls = eng::Application::Get().OpenedUrls();
        if (*c.opened) {
            ASSERT_EQ(urls.size(), before + 1);
            EXPECT_EQ(urls.back(), c.opened);
        } else {
            EXPECT_EQ(urls.size(), before);
        }
        dlg->Dispose();
        h.RunFor(0.1);
    }
}

}  // namespace
}  // namespace wendle::test
