// The host bridge against a scripted host: channel, login results, guest and auto-login rules,
// device ids, the logout delivery, events, milestones, exit, payment and support.
#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/NoticeMgr.h"
#include "app/platform/PlatformBridge.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/GlobalState.h"
#include "engine/host/HostBridge.h"
#include "engine/input/Input.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/records/AccountRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerModel.h"
#include "support/ports/FakeSupport.h"

namespace wendle::test {
namespace {

using eng::HostResult;
using eng::HostValue;
using Texts = std::vector<std::string>;

// Shortens the scripted answers that carry a text.
HostResult Text(const std::string& s) { return HostResult::Ok(s); }

class PlatformBridgeTest : public ::testing::Test {
protected:
    // Only the host and its common answers are set up here. The bridge is not created yet, because
    // it resolves its channel once and each test must choose that answer first.
    void SetUp() override {
        eng::Host::Install(h.GetEngine(), fake);
        fake->Respond("getImei", Text("imei-1"));
        fake->Respond("doLogin", HostResult::Ok());
        fake->Respond("doLogout", HostResult::Ok());
        fake->Respond("addCustomEvent", HostResult::Ok());
        fake->Respond("addColCustomEvent", HostResult::Ok());
        fake->Respond("forceExit", HostResult::Ok());
        fake->Respond("doPay", HostResult::Ok());
        LocalizationBridge::Install([](std::string_view key, bool) { return std::string(key); },
                                    [] { return std::string("English"); });
    }
    /// A bridge on a host whose channel text is `channel` (nothing: the call fails).
    PlatformBridge* Bridge(std::optional<std::string> channel = "google") {
        if (channel) {
            fake->Respond("doGetDownloadChannelId", Text(*channel));
        }
        return PlatformBridge::Instance();
    }
    /// The arrays sent as `method`, oldest first, with their event names.
    std::vector<std::pair<std::string, Texts>> Sent(const std::string& method) const {
        std::vector<std::pair<std::string, Texts>> out;
        for (const auto& c : fake->Calls()) {
            if (c.method == method) {
                out.emplace_back(std::get<std::string>(c.args.at(0)), std::get<Texts>(c.args.at(1)));
            }
        }
        return out;
    }
    // Records the events a listener would get, so that tests can compare them with the callbacks
    // the host sent.
    void Listen() {
        CEventManager::RegEventHandler<CEvent::SDKLogin>(
            &owner, [this](const EventSender&, CEvent::SDKLogin e) { logins.emplace_back(e.result, e.parm); });
        CEventManager::RegEventHandler<CEvent::ChargeResult>(
            &owner, [this](const EventSender&, CEvent::ChargeResult e) { pays.push_back(e.result); });
    }

    eng::test::EngineHarness h;
    // Held by the fixture, so its answers and recorded calls outlast a reset of the global state.
    // Tests that count calls after a reset clear them first.
    std::shared_ptr<eng::FakeHost> fake = std::make_shared<eng::FakeHost>();
    // A port installed before a reset is gone after it, which is why some tests install a new
    // model and keep the new pointer.
    std::shared_ptr<FakePlayerModel> model = FakePlayerModel::Install();
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    CEventOwner owner;
    std::vector<std::pair<eSDKLoginResult, std::string>> logins;
    std::vector<PayResult> pays;
};

TEST_F(PlatformBridgeTest, TheChannelTextGivesTheChannelAndTheAdvertisingChannel) {
    struct Case {
        std::optional<std::string> host;
        std::string channel, ad;
        bool newBattle;
        std::string languages;
    };
    const std::string global(PlatformBridge::GlobalLanguages);
    // Exactly two parts split into channel and advertising channel, as "google,nb" does. Three
    // parts are kept whole as the channel, with no advertising channel. A failing call gives
    // "tov".
    for (const Case& c :
         {Case{"google,nb", "google", "nb", true, global}, Case{"a,b,c", "a,b,c", "", false, "Chinese"},
          Case{std::nullopt, "tov", "", false, "Chinese"}, Case{"google", "google", "", false, global}}) {
        SCOPED_TRACE(c.host.value_or("(failing)"));
        // Drops the channel resolved in the round before; otherwise each case would see the first
        // one's result.
        eng::ResetGlobalState();
        fake->ClearCalls();
        fake->Respond("doGetDownloadChannelId", c.host ? Text(*c.host) : HostResult::Fail("no such method"));
        PlatformBridge* b = PlatformBridge::Instance();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetChannel(), c.channel);
        EXPECT_EQ(PlatformBridge::ADChannel(), c.ad);
        EXPECT_EQ(PlatformBridge::TagNewBattle(), c.newBattle);
        EXPECT_EQ(b->GetSupportLanguages(), c.languages);
        (void)PlatformBridge::GetDownloadChannel();
        // Several getters have run by now and the host was asked once, also in the failing case,
        // so a failure is remembered and not tried again.
        EXPECT_EQ(fake->CallCount("doGetDownloadChannelId"), 1u) << "resolved once per process";
    }
}

TEST_F(PlatformBridgeTest, TheBridgeLivesOnItsOwnObjectAndTakesTheHostsCallbacks) {
    PlatformBridge* b = Bridge();
    EXPECT_EQ(b->GameObject().name(), "PlatformBridge");
    Listen();
    eng::test::LogCapture log;
    fake->SendCallback("OnXHToken", "xh-secret");
    fake->SendCallback("NoSuchCallback", "x");
    // Unreadable login data must still end the login: it raises one Failed event, so a waiting
    // listener is not left without a result.
    fake->SendCallback("OnLogin", "not json");
    h.Frame();
    EXPECT_EQ(b->XHToken(), "xh-secret");
    EXPECT_TRUE(log.Contains("NoSuchCallback"));
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].first, eSDKLoginResult::Failed);
    // The token is a secret: it is stored, but its text must not turn up in the log.
    EXPECT_FALSE(log.Contains("xh-secret"));
}

TEST_F(PlatformBridgeTest, TheLoginResultDecidesTheEventAndTheAuthParameters) {
    PlatformBridge* b = Bridge();
    Listen();
    std::vector<eSDKLoginResult> seen;
    // The direct callback and the event carry the same content. The empty list inside the callback
    // proves the order, because the event handler fills it.
    b->LoginCallBack = [&](eSDKLoginResult r, const std::string& content) {
        seen.push_back(r);
        EXPECT_TRUE(logins.empty()) << "the callback runs before the event";
        EXPECT_EQ(content, R"({"uid":"7","n":3})");
    };
    eng::test::LogCapture log;
    // The content is itself a JSON text inside the JSON. It is passed on unchanged and also parsed
    // into the auth parameters, where the number 3 becomes the text "3".
    b->OnLogin(R"({"msg":"success","content":"{\"uid\":\"7\",\"n\":3}"})");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0], std::make_pair(eSDKLoginResult::Success, std::string(R"({"uid":"7","n":3})")));
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(b->AuthInfoDict().at("uid"), "7");
    EXPECT_EQ(b->AuthInfoDict().at("n"), "3");
    EXPECT_EQ(b->LoginSuccessParamStr(), R"({"uid":"7","n":3})");
    // Removed because it expects an empty list and this exact content, and would fail on the
    // results that follow.
    b->LoginCallBack = nullptr;

    b->Login(false);
    EXPECT_TRUE(b->AuthInfoDict().empty()) << "a new login clears the auth cache";
    EXPECT_EQ(fake->Calls().back().args, (std::vector<HostValue>{int64_t{0}, false}));
    // Content that is not JSON does not undo a success: the text is passed on and the auth
    // parameters stay empty. The broken JSON below is treated the same way.
    b->OnLogin(R"({"msg":"success","content":"abc"})");
    EXPECT_EQ(logins.back(), std::make_pair(eSDKLoginResult::Success, std::string("abc")));
    EXPECT_TRUE(b->AuthInfoDict().empty());
    b->OnLogin(R"({"msg":"success","content":"{broken"})");
    EXPECT_EQ(logins.back().first, eSDKLoginResult::Success);
    EXPECT_TRUE(b->AuthInfoDict().empty());

    struct Case {
        const char* json;
        eSDKLoginResult result;
    };
    // Only "cancel" has a result of its own here. A failed, empty, non-text or missing message and
    // unreadable JSON all end as Failed, and the content is dropped each time, even the "x" sent
    // with the cancel.
    for (const Case& c : {Case{R"({"msg":"cancel","content":"x"})", eSDKLoginResult::Cancel},
                          Case{R"({"msg":"failed"})", eSDKLoginResult::Failed},
                          Case{R"({"msg":""})", eSDKLoginResult::Failed}, Case{R"({"msg":7})", eSDKLoginResult::Failed},
                          Case{R"({"content":"x"})", eSDKLoginResult::Failed}, Case{"{", eSDKLoginResult::Failed}}) {
        SCOPED_TRACE(c.json);
        b->OnLogin(c.json);
        EXPECT_EQ(logins.back(), std::make_pair(c.result, std::string()));
    }
    // The login content identifies a user, so no log line of the whole test may hold it.
    for (const auto& [type, line] : log.Messages()) {
        EXPECT_EQ(line.find("uid"), std::string::npos) << line;
    }
}

TEST_F(PlatformBridgeTest, TheGuestRuleFollowsTheChannelConfigurationAndTheAccountChoices) {
    PlatformBridge* b = Bridge("google");
    // A "login" of "0" switches guest logins off, and "anid" is the guest id.
    fake->Respond("doGetChannelConfig", Text(R"({"login":"0","anid":"g-1"})"));
    EXPECT_FALSE(b->CurUseGuest());
    EXPECT_EQ(b->GuestId(), "g-1");
    fake->Respond("doGetChannelConfig", Text("{}"));
    EXPECT_TRUE(b->CurUseGuest()) << "the configuration is read afresh";
    // A failing call counts like an empty configuration: guests are allowed and the guest id is
    // empty.
    fake->Respond("doGetChannelConfig", HostResult::Fail("boom"));
    EXPECT_TRUE(b->CurUseGuest());
    EXPECT_EQ(b->GuestId(), "");
    // The configuration would still allow a guest here, so it is the bound account alone that
    // turns both guest answers to false.
    b->BindScccess();
    EXPECT_EQ(fake->Calls().back().args, (std::vector<HostValue>{int64_t{999}, true}));
    EXPECT_FALSE(b->IsLastUseGuest());
    EXPECT_FALSE(b->CurUseGuest());

    // Clears the account choice made above; the guest login is on again below before the second
    // way to switch it off is tried.
    eng::ResetGlobalState();
    model = FakePlayerModel::Install();
    b = Bridge("google");
    fake->Respond("doGetChannelConfig", Text("{}"));
    EXPECT_TRUE(b->CurUseGuest());
    b->SetGuestForceAccountLogin();
    EXPECT_FALSE(b->CurUseGuest());

    eng::ResetGlobalState();
    // The fake still answers with the empty configuration that allowed a guest on google, so only
    // the channel makes the difference.
    EXPECT_FALSE(Bridge("tov")->CurUseGuest()) << "only the google channel offers guest logins";
}

TEST_F(PlatformBridgeTest, AutoLoginNeedsAGoogleChannelAndAtMostOneGateServer) {
    struct Case {
        std::string channel;
        size_t gates;
        bool autoLogin;
    };
    // "googleru" counts as a google channel too. One gate server or none allows the automatic
    // login, two do not, as the player then has a choice to make.
    for (const Case& c :
         {Case{"google", 1, true}, Case{"google", 2, false}, Case{"googleru", 0, true}, Case{"tov", 0, false}}) {
        SCOPED_TRACE(c.channel + " " + std::to_string(c.gates));
        // The channel and the server list of the round before must go, or the next case would be
        // judged by them.
        eng::ResetGlobalState();
        NoticeMgr::Servers gates;
        for (size_t i = 0; i < c.gates; ++i) {
            gates.push_back(std::make_shared<QTServerInfo>());
        }
        NoticeMgr::Instance()->SetGateServerInfo(gates);
        EXPECT_EQ(Bridge(c.channel)->TagSupportAutoLogin(), c.autoLogin);
    }
}

TEST_F(PlatformBridgeTest, TheFirstLaunchAndTheWebDeviceIdPersist) {
    PlatformBridge* b = Bridge();
    // The first call answers true and marks the launch as seen, so asking has a side effect: a
    // second caller gets false.
    EXPECT_TRUE(b->IsNewLaunch());
    EXPECT_FALSE(b->IsNewLaunch());
    std::string id = b->_GetWebDeviceId();
    EXPECT_EQ(id.size(), 32u);
    // The restart takes the installed host with it, so the fake is installed again before a new
    // bridge is made. The mark and the id must then come from the stored settings.
    h.Restart();
    eng::Host::Install(h.GetEngine(), fake);
    b = Bridge();
    EXPECT_FALSE(b->IsNewLaunch()) << "also after the settings reopen";
    EXPECT_EQ(b->_GetWebDeviceId(), id);

    // The characters cover the whole alphabet and nothing else.
    std::set<char> seen;
    // 200 ids of 32 characters are 6400 draws over 62 characters, about 103 for each, so a
    // character missing by chance is practically impossible.
    for (int i = 0; i < 200; ++i) {
        for (char ch : PlatformBridge::_RandomWebDeviceId(32)) {
            seen.insert(ch);
        }
    }
    // 26 capitals, 26 small letters and 10 digits make 62.
    EXPECT_EQ(seen.size(), 62u);
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold.
    EXPECT_TRUE(std::ranges::all_of(seen, [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)); }));
}

TEST_F(PlatformBridgeTest, TheDeviceIdIsAskedUntilTheHostAnswers) {
    PlatformBridge* b = Bridge();
    // An empty id is not kept, so the second call asks the host again. The third is answered from
    // the kept "imei-2", which leaves the count at 2.
    fake->Respond("getImei", Text(""));
    EXPECT_EQ(b->GetDeviceID(), "");
    fake->Respond("getImei", Text("imei-2"));
    EXPECT_EQ(b->GetDeviceID(), "imei-2");
    EXPECT_EQ(b->GetDeviceID(), "imei-2");
    EXPECT_EQ(fake->CallCount("getImei"), 2u);
}

TEST_F(PlatformBridgeTest, OneLogoutResultPerFrameReachesTheListeners) {
    PlatformBridge* b = Bridge();
    // This result finds no listener in its frame and is dropped. It must not be held back for the
    // listener added afterwards.
    b->onLogoutSuccess("");
    h.Frame();  // no listener: dropped
    std::vector<bool> got;
    b->AddLogoutCallback([&](bool ok) { got.push_back(ok); });
    h.Frame();
    EXPECT_TRUE(got.empty());
    b->Logout(true);
    EXPECT_EQ(fake->Calls().back().args, (std::vector<HostValue>{true}));
    // Both results arrive before the next delivery and only one is kept, the later one. The
    // listener therefore gets a single false, and the success is never reported.
    fake->SendCallback("onLogoutSuccess", "");
    fake->SendCallback("onLogoutFailed", "");
    ASSERT_TRUE(h.RunUntil([&] { return !got.empty(); }, 10));
    // Two more frames give a second result the chance to appear, which would make the comparison
    // below fail.
    h.RunFrames(2);
    EXPECT_EQ(got, std::vector<bool>{false});
}

TEST_F(PlatformBridgeTest, EventsCarryTheIdentity) {
    PlatformBridge* b = Bridge();
    // Sent before the model has any ids, so the identity goes out as "0" for both.
    b->SetEventWithIdentity("enterLogin", {});
    model->playerId = 77;
    model->userId = 9;
    model->puid = "pu";
    // The list has an odd length: "b" has no value and is left out, so that the pairs of the
    // identity behind it stay in step.
    b->SetEventWithIdentity("three", {"a", "1", "b"});
    // This form adds the "puid" between the player id and the account id.
    b->SetEventP("p", {"k", "v"});
    b->SetColEventWithIdentity("col", {"k", "v"});
    b->SetEvent("dict", std::vector<std::pair<std::string, std::string>>{{"x", "1"}});
    // An event with no pairs at all is not sent, which is why six calls make five entries and the
    // last one is "own".
    b->SetEvent("none", std::vector<std::pair<std::string, std::string>>{});
    // A caller's own "accountId" is kept and not added a second time.
    b->SetEvent("own", std::vector<std::pair<std::string, std::string>>{{"accountId", "5"}});
    auto sent = Sent("addCustomEvent");
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0].second, (Texts{"playerId", "0", "accountId", "0"}));
    EXPECT_EQ(sent[1].second, (Texts{"a", "1", "playerId", "77", "accountId", "9"}));
    EXPECT_EQ(sent[2].second, (Texts{"k", "v", "playerId", "77", "puid", "pu", "accountId", "9"}));
    EXPECT_EQ(sent[3].second, (Texts{"x", "1", "accountId", "imei-1"})) << "the device id stands in";
    EXPECT_EQ(sent[4].second, (Texts{"accountId", "5"}));
    // The other reporting method gets the same list as SetEventP sent, "puid" included.
    EXPECT_EQ(Sent("addColCustomEvent").at(0).second, sent[2].second);
}

TEST_F(PlatformBridgeTest, AHostThatRefusesAnalyticsFailsNoCallerAndWarnsOncePerEventName) {
    PlatformBridge* b = Bridge();
    fake->Respond("addCustomEvent", HostResult::Fail("no analytics"));
    fake->Respond("addColCustomEvent", HostResult::Fail("no analytics"));
    fake->Respond("getImei", HostResult::Fail("no phone"));
    eng::test::LogCapture log;
    // Counts the warnings for one event. The space after the name keeps an event from matching
    // another whose name merely begins with it.
    const auto warnings = [&](const std::string& name) {
        size_t n = 0;
        for (const auto& [type, line] : log.Messages()) {
            n += type == eng::LogType::Warning && line.find("analytics event " + name + " ") != std::string::npos;
        }
        return n;
    };
    // Three rounds show both rules at once: no call throws, and the second and third failures of
    // an event are silent.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NO_THROW(b->SetEvent("battleGame", Texts{"mode", "pve"}));
        EXPECT_NO_THROW(b->SetEventWithIdentity("enterLogin", {}));
        EXPECT_NO_THROW(b->SetColEventWithIdentity("col", {"k", "v"}));
        // No last login and a host without the device id: the account id cannot be had either.
        EXPECT_NO_THROW(b->SetEvent("dict", std::vector<std::pair<std::string, std::string>>{{"x", "1"}}));
    }
    // Two events in three rounds make 6. The "dict" event is not among them: without a device id
    // it has no account id and does not get as far as the host, yet it warns once like the others.
    EXPECT_EQ(Sent("addCustomEvent").size(), 6u) << "each report is still offered to the host";
    for (const char* name : {"battleGame", "enterLogin", "col", "dict"}) {
        EXPECT_EQ(warnings(name), 1u) << name;
    }

    // Once the host takes reports again they go through as usual, so an earlier failure does not
    // switch an event off.
    fake->Respond("addCustomEvent", HostResult::Ok());
    b->SetEvent("battleGame", Texts{"mode", "pve"});
    EXPECT_EQ(Sent("addCustomEvent").size(), 7u);
    EXPECT_EQ(warnings("battleGame"), 1u) << "a taken report logs nothing";
}

TEST_F(PlatformBridgeTest, MilestonesReportOnlyOnTheirAdvertisingChannels) {
    auto& settings = eng::LocalSettings::Get();
    PlatformBridge* b = Bridge("x,KE1");
    // The highest level so far is kept in the settings. Going from 5 to 12 on this advertising
    // channel sends one event, named after the channel.
    settings.SetInt("_uMaxLv_", 5);
    b->SetMaxUserLv(12);
    EXPECT_EQ(settings.GetInt("_uMaxLv_"), 12);
    EXPECT_EQ(Sent("addCustomEvent").size(), 1u);
    EXPECT_EQ(Sent("addCustomEvent")[0].first, "KE1");
    // Starting from a stored 0, the steps to 20 and 30 update the setting but send nothing, so the
    // count stays at 1.
    settings.SetInt("_uMaxLv_", 0);
    b->SetMaxUserLv(20);
    b->SetMaxUserLv(30);
    EXPECT_EQ(settings.GetInt("_uMaxLv_"), 30);
    EXPECT_EQ(Sent("addCustomEvent").size(), 1u);
    EXPECT_FALSE(b->CheckReportPay());

    eng::ResetGlobalState();
    fake->ClearCalls();
    b = Bridge("x,KE6");
    // The first call only counts, the second sends the event and the third adds no other, although
    // the counter goes on to 3. The report hangs on reaching 2, not on being past it.
    for (int i = 0; i < 3; ++i) {
        b->SetOpenFirstCnt(1);
        EXPECT_EQ(Sent("addCustomEvent").size(), i == 0 ? 0u : 1u) << "call " << i;
    }
    EXPECT_EQ(eng::LocalSettings::Get().GetInt("_oFirstCnt_"), 3);

    eng::ResetGlobalState();
    // The counter is a stored setting and would outlast the reset, so it is deleted to show that
    // this channel does not even start counting.
    eng::LocalSettings::Get().DeleteKey("_oFirstCnt_");
    b = Bridge("x,KE7");
    b->SetOpenFirstCnt(1);
    EXPECT_FALSE(eng::LocalSettings::Get().HasKey("_oFirstCnt_"));

    struct Case {
        std::string host;
        bool reportPay;
    };
    // Two advertising channels switch the payment report off, while a channel text without an
    // advertising part leaves it on.
    for (const Case& c : {Case{"x,ZR", false}, Case{"x,KE12", false}, Case{"x", true}}) {
        eng::ResetGlobalState();
        EXPECT_EQ(Bridge(c.host)->CheckReportPay(), c.reportPay) << c.host;
    }
    eng::ResetGlobalState();
    // There is no advertising part here, so the channel name alone can also allow the report.
    EXPECT_TRUE(Bridge("toutiao2")->_CheckCanKEReport("5"));
}

TEST_F(PlatformBridgeTest, TheBackKeyRunsTheLastHandlerOrAsksToExit) {
    PlatformBridge* b = Bridge();
    // The key goes down for one frame and up for the next. Without the release, the next call
    // would be a key still held and not a new press.
    auto press = [&] {
        eng::Input::Get().InjectKey(eng::KeyCode::Escape, true);
        h.Frame();
        eng::Input::Get().InjectKey(eng::KeyCode::Escape, false);
        h.Frame();
    };
    int first = 0, second = 0;
    // Handlers are kept by owner, here the address of the counter. The second one for the same
    // owner is ignored, so the press adds 1 and not 100, and only the handler added last runs.
    b->AddEscapeKeyCB(&first, [&] { ++first; });
    b->AddEscapeKeyCB(&second, [&] { ++second; });
    b->AddEscapeKeyCB(&second, [&] { second += 100; });
    press();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // With both handlers gone, the key falls through to the question whether to exit.
    b->RemoveEscapeKeyCB(&first);
    b->RemoveEscapeKeyCB(&second);

    // False means that the host shows no exit question of its own, so the game has to open its
    // dialog.
    fake->Respond("doExit", HostResult::Ok(false));
    dialogs->dialogShown = true;
    press();
    EXPECT_EQ(fake->CallCount("doExit"), 0u) << "a back press while the dialog shows does nothing";
    dialogs->dialogShown = false;
    press();
    EXPECT_EQ(fake->CallCount("doExit"), 1u);
    auto shown = dialogs->Of("open2");
    ASSERT_EQ(shown.size(), 1u);
    // The localization set up by the fixture returns keys, so the dialog's texts can be compared
    // as keys.
    EXPECT_EQ(shown[0].texts, (Texts{"tip", "msg_exit_app", "btn_cancel", "btn_ok"}));
    // The second button confirms, and only then is the host told to exit.
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button2));
    EXPECT_EQ(fake->CallCount("forceExit"), 1u);

    // When the host takes over the exit, no dialog may open, so the number of dialogs stays at 1.
    fake->Respond("doExit", HostResult::Ok(true));
    b->TryExit();
    EXPECT_EQ(dialogs->Of("open2").size(), 1u) << "the host owns the exit";
    b->OpenExitDialog();
    // The first button cancels: the count of forced exits is still the 1 from the confirmed dialog
    // above.
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    EXPECT_EQ(fake->CallCount("forceExit"), 1u);
}

TEST_F(PlatformBridgeTest, ThePaymentResultAndTheExtensionCallback) {
    PlatformBridge* b = Bridge();
    Listen();
    b->Pay(R"({"order":1})");
    EXPECT_EQ(fake->Calls().back().args, (std::vector<HostValue>{std::string(R"({"order":1})")}));
    // Only a readable "success" or "cancel" gets its own result. A number, another word, a missing
    // message and unreadable text all count as a failed payment, and each raises one event.
    for (const char* json :
         {R"({"msg":"success"})", R"({"msg":"cancel"})", R"({"msg":3})", R"({"msg":"failed"})", "{}", "nope"}) {
        b->OnPay(json);
    }
    EXPECT_EQ(pays, (std::vector<PayResult>{PayResult::Success, PayResult::Cancel, PayResult::Fail, PayResult::Fail,
                                            PayResult::Fail, PayResult::Fail}));
    // An unknown function name and unreadable JSON are both ignored, so the platform keeps its
    // default, "android".
    b->OnExtensionFunc(R"({"funcName":"other","result":"x"})");
    b->OnExtensionFunc("{{");
    EXPECT_EQ(PlatformBridge::ExtFunDevicePlatform(), "android");
    b->OnExtensionFunc(R"({"funcName":"_WebdoDevicePlatform","result":"web"})");
    EXPECT_EQ(PlatformBridge::ExtFunDevicePlatform(), "web");
}

TEST_F(PlatformBridgeTest, SupportRunsOnlyOnGoogleChannelsOnceInitialised) {
    auto support = FakeSupport::Install();
    PlatformBridge* b = Bridge("tov");
    // Not a google channel, so nothing is initialised, and the later request to show support has
    // no effect either.
    b->InitSupport();
    EXPECT_TRUE(support->inits.empty());
    b->SupportShow();
    EXPECT_TRUE(support->shown.empty());

    // The new channel needs a reset, and the reset drops the ports, so both fakes are installed
    // again before the bridge is made.
    eng::ResetGlobalState();
    support = FakeSupport::Install();
    model = FakePlayerModel::Install();
    model->name = "Ann";
    model->serverId = 4;
    b = Bridge("google");
    b->InitSupport();
    EXPECT_TRUE(b->SupportInited());
    // Initialising also logs in at once. No last user is stored yet, so the device id is used.
    EXPECT_EQ(support->logins, Texts{"imei-1"}) << "the device id stands in for a missing last user";
    eng::LocalSettings::Get().SetString("LastLoginUserId", "u-9");
    b->SupportLogin("u-9");
    b->SupportUpdateUserInfo();
    b->SupportShow();
    b->SupportLogout();
    EXPECT_EQ(support->logins.back(), "u-9");
    // The server id goes out as text, so the number 4 arrives as "4".
    EXPECT_EQ(support->userInfos.at(0), std::make_pair(std::string("Ann"), std::string("4")));
    EXPECT_EQ(support->shown, Texts{"E001"});
    EXPECT_EQ(support->logouts, 1);

    // A refused initialisation clears the flag, and from then on SupportShow does nothing: the
    // number of shown pages stays at 1.
    b->_OnSupportInit("{\"ok\":false}");
    EXPECT_FALSE(b->SupportInited());
    EXPECT_EQ(support->logins.back(), "u-9") << "the log-in runs whatever the flag says";
    b->SupportShow();
    EXPECT_EQ(support->shown.size(), 1u);
}

}  // namespace
}  // namespace wendle::test
