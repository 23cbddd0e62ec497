// What the login pass dialog and page share: the day rows from the pass variable, the claims and the unlock.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

namespace CEvent {
struct PlayerVarUpdateEnd;
}  // namespace CEvent
class CEventOwner;
class CSTcpMsg;
class GrayGraphics;
class UIBPListItem;
class UILink;
struct CJsonVar;
struct JCBattlePassLogin;
struct JCItemData;
template <class Owner>
struct BoundWidget;

/// The differences of the two forms, as data the form gives its core.
struct LoginPassForm {
    bool page = false;  ///< page: the recommended purchase, the once-a-day flag and the red dot of 10040
};

/// The server owns all progress: the screen reads "pass_progress", shows it and sends three requests; the
/// variable's push refreshes it.
class LoginPassCore {
public:
    static constexpr int32_t kLoginBPRedFunc = 10040;  ///< the red dot of the login pass

    LoginPassCore(CEventOwner* owner, LoginPassForm form);
    ~LoginPassCore();
    LoginPassCore(const LoginPassCore&) = delete;
    LoginPassCore& operator=(const LoginPassCore&) = delete;

    /// The widgets of the dialog (`page` false) or the page that the core binds, for the host's table; the dialog's
    /// table adds its mask and title. The row template holds three award cells, each with its own button.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(bool page);

    /// Fills the widgets and binds the claim-all and unlock clicks from the core's table, over the host's link, and
    /// gathers the unlock's grey-outs.
    void Bind(UILink* link);
    /// Registers the handlers (owner: the form), then refreshes; the page also marks its day and its red dot.
    void OnShow();
    /// Drops every handler of the form.
    void OnHide();
    /// Destroys the rows.
    void Dispose();

    /// The refresh: rows of the pass group, their states, the flags, the texts and the greying.
    void UpdateUI();
    /// `OnPlayerVarUpdateEnd`: the refresh after a variable push.
    void OnPlayerVarUpdateEnd(const CEvent::PlayerVarUpdateEnd& e);
    void OnUnlockClick();
    void ReqUnlockPassPayAward();
    void OnGetAllClick();
    void ReqReceivePassRewards(int32_t day);
    void ReqGetPassProgress();

    [[nodiscard]] bool UnlockPayAward() const { return _unlockPayAward; }
    [[nodiscard]] const std::map<int32_t, eng::Ref<UIBPListItem>>& Rows() const { return _bpDic; }

    /// The title (dialog only).
    [[nodiscard]] eng::Text* TxtTitle() const { return _txtTitle.get(); }
    [[nodiscard]] eng::Text* TxtTime() const { return _txtTime.get(); }
    [[nodiscard]] eng::Text* TxtNumber() const { return _txtNumber.get(); }
    /// The claim-all's grey-out.
    [[nodiscard]] GrayGraphics* BtnGetAllGray() const { return _btnGetAllGray.get(); }
    /// Every grey-out on and below the unlock button.
    [[nodiscard]] const std::vector<eng::Ref<GrayGraphics>>& UnlockGrays() const { return _unlockGrays; }

private:
    /// The widgets of a form, each named once, and what the core binds to them.
    static const std::vector<BoundWidget<LoginPassCore>>& Bindings(bool page);

    void OnRspGetPassProgress(const std::shared_ptr<CSTcpMsg>& msg);     ///< `_OnRspGetPassProgress`
    void OnRspUnlockPassPayAward(const std::shared_ptr<CSTcpMsg>& msg);  ///< `_OnRspUnlockPassPayAward`
    void OnRspReceivePassRewards(const std::shared_ptr<CSTcpMsg>& msg);  ///< `_OnRspReceivePassRewards`
    /// The unlock price (`battlepasslogincost[0]`); null without one.
    [[nodiscard]] const JCItemData* Price() const;
    void SetTexts(const JCItemData* price);
    /// Logs a broken pass once per showing of the form.
    void Broken(const char* what);

    eng::Ref<eng::Text> _txtTitle;  ///< dialog only
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::Text> _txtTip;
    eng::Ref<eng::Text> _txtGetAll;
    eng::Ref<eng::Text> _txtNumber;
    eng::Ref<eng::Image> _imgRes;
    eng::Ref<eng::SceneObject> _goItem;                           ///< the row template
    eng::Ref<eng::SceneObject> _goPreferredList;                  ///< the rows' parent
    eng::Ref<GrayGraphics> _btnGetAllGray;                        ///< the claim-all's grey-out
    eng::Ref<eng::SceneObject> _btnUnlockBtn;                     ///< the unlock button's object
    std::vector<eng::Ref<GrayGraphics>> _unlockGrays;             ///< every grey-out on and below the unlock button
    CEventOwner* owner_;                                          ///< the form: owner of the handlers
    LoginPassForm form_;                                          ///< what the form does differently
    std::map<int32_t, eng::Ref<UIBPListItem>> _bpDic;             ///< rows by day key, made once and reused
    bool _unlockPayAward = false;                                 ///< the paid track counts as unlocked
    bool brokenLogged_ = false;                                   ///< a broken pass was logged this showing
    std::shared_ptr<const JCBattlePassLogin> filledTable_;        ///< the table the rows were last filled from (kept)
    int32_t filledGroup_ = 0;                                     ///< and its group
    std::shared_ptr<CJsonVar> shownProgress_;                     ///< the pass variable the last refresh read
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  ///< replies reach the core while it lives
};

}  // namespace wendle
