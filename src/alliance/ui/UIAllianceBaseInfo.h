// The base-information tab of the alliance dialog: one alliance's figures and members, and what the player may do.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "alliance/ui/IUIAllianceInfo.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class Image;
class InputField;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class UIAllianceEdite;  // (sic)
class UIAllianceMemberItem;
class UILocalization;
class UIPopMenu;
struct CJsonAllianceBase;
struct CJsonAllianceMember;

/// A panel of the alliance information tabs. For the own alliance, officers above rank 3 edit it and everyone
/// reaches the log, gifts and war storage; the multi-purpose button joins, asks for help, disbands or invites. Its
/// two bus handlers live as long as the panel, so an alliance change fetches the alliance again also while another
/// tab is shown.
class UIAllianceBaseInfo : public eng::Component, public IUIAllianceInfo, public CEventOwner {
public:
    /// What `_btnOther` does.
    enum OtherBtnType : int32_t { None = 0, Join = 1, Help = 2, Disband = 3, Invite = 4 };
    static constexpr int64_t kDefaultImpeachCost = 200;  ///< credits of an impeachment without a config cost

    /// The alliance's name.
    [[nodiscard]] eng::Text* NameText() const { return _txtName.get(); }
    /// Its level.
    [[nodiscard]] eng::Text* LevelText() const { return _txtLevel.get(); }
    /// Its members against the limit.
    [[nodiscard]] eng::Text* MemberNumText() const { return _txtMemberNum.get(); }
    /// Its honour.
    [[nodiscard]] eng::Text* HonorText() const { return _txtHonor.get(); }
    /// Its coin stock.
    [[nodiscard]] eng::Text* ResCoinText() const { return _txtResCoin.get(); }
    /// Its oil stock.
    [[nodiscard]] eng::Text* ResOilText() const { return _txtResOil.get(); }
    /// Its uranium stock.
    [[nodiscard]] eng::Text* ResUraniumText() const { return _txtResUranium.get(); }
    /// The description field.
    [[nodiscard]] eng::InputField* DescInput() const { return _txtDescInput.get(); }
    /// The multi-purpose button.
    [[nodiscard]] eng::Button* OtherButton() const { return _btnOther.get(); }
    /// The member list.
    [[nodiscard]] ScrollViewFiller* MemberList() const { return _objMembers.get(); }

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goBase;   ///< the figures, hidden while editing
    eng::Ref<UIAllianceEdite> _goEditor;  ///< the edit form (sic)
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtMemberNum;
    eng::Ref<eng::Text> _txtHonor;
    eng::Ref<eng::Text> _txtResCoin;
    eng::Ref<eng::Text> _txtResOil;
    eng::Ref<eng::Text> _txtResUranium;
    eng::Ref<eng::InputField> _txtDescInput;
    eng::Ref<eng::Button> _btnSetting;
    eng::Ref<eng::Button> _btnInfo;
    eng::Ref<eng::Button> _btnOther;
    eng::Ref<eng::Button> _btnGift;
    eng::Ref<eng::Button> _btnSave;
    eng::Ref<eng::Button> _btnStore;
    eng::Ref<ScrollViewFiller> _objMembers;
    eng::Ref<UIAllianceMemberItem> _objMemberItem;
    eng::Ref<UIPopMenu> _popMenu;

    /// The widgets of a panel at `root`, for the widget table of the dialog that holds it.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& root);

    void Show(const std::shared_ptr<UIAllianceOpenParam>& param) override;
    void Hide() override;
    void Dispose() override;

    void OnClickSetting();
    void OnClickOther();
    void OnClickSave();
    void JoinAlliance();
    void InvitePlayer();
    void SetOtherBtn();
    void SetEditorState(bool state);
    void ResetPanel();
    /// A member row's click: the menu of what the player may do over that member.
    void OnClickItem(const std::shared_ptr<CJsonAllianceMember>& member, UIAllianceMemberItem* row);
    /// The tip/ok confirmation; only the second button runs `action`, on the member captured now.
    void ShowConfirmPop(const std::string& text, const std::shared_ptr<CJsonAllianceMember>& member,
                        std::function<void(const std::shared_ptr<CJsonAllianceMember>&)> action);

    /// The impeachment's credits: the config's, else 200.
    [[nodiscard]] int64_t _impeachCost() const;
    [[nodiscard]] int32_t OtherBtnType() const { return _otherBtnType; }
    [[nodiscard]] const std::string& OtherBtnKey() const;
    [[nodiscard]] bool IsInEditor() const { return _isInEditor; }
    [[nodiscard]] const std::shared_ptr<CJsonAllianceMember>& ClickItemMember() const { return _clickItemMember; }
    /// The label keys of the menu's entries, in order, while it is open.
    [[nodiscard]] const std::vector<std::string>& MenuKeys() const { return _menuKeys; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowMineAlliance();
    void ShowOtherAlliance();
    void SetBtnState();
    void SetAllianceBaseInfo();
    void SetAllianceMembers();
    void SetOtherType(int32_t type, const char* key, bool grey = false);
    void ClosePopMenu();
    void Impeach();

    eng::Ref<UILocalization> _otherBtnLacal;  ///< the label of `_btnOther` (sic)
    int32_t _otherBtnType = None;
    bool _isMainAlliance = false;
    bool _isHaveAlliance = false;
    bool _isInEditor = false;
    std::shared_ptr<CJsonAllianceBase> _showAllianceData;
    std::vector<std::shared_ptr<CJsonAllianceMember>> _showMembersData;
    std::shared_ptr<CJsonAllianceMember> _clickItemMember;
    std::shared_ptr<UIAllianceOpenParam> _param;
    int16_t _playerRank = 0;
    std::vector<std::string> _menuKeys;
};

}  // namespace wendle
