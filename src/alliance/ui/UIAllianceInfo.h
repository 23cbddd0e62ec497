// The information panel of the alliance dialog: the tab bar of one alliance and the panels of its tabs.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "alliance/ui/IUIAllianceInfo.h"
#include "app/ports/AlliancePort.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace wendle {

class TabButtonGroup;

/// A component of the dialog's "goInfoPanel". The own alliance has five tabs, any other alliance the base
/// information and the message board only. The tab bar stays hidden from `Show` until the alliance's record arrives;
/// the bar's index lives as long as the dialog's object.
class UIAllianceInfo : public eng::Component, public CEventOwner {
public:
    /// The tabs.
    enum class InfoTabType : int32_t {
        Info = 0,     ///< base information
        City = 1,     ///< the alliance city
        Boss = 2,     ///< the alliance boss
        War = 3,      ///< the alliance war
        Message = 4,  ///< the message board
    };
    /// Whose alliance is shown.
    enum class PanelShowType : int32_t {
        Mine = 0,   ///< the player's own
        Other = 1,  ///< another one
    };
    /// One tab: its type, its label's key and its panel.
    template <class T>
    struct InfoTabData {
        InfoTabType tabType = InfoTabType::Info;  ///< the tab
        std::string tabNameKey;                   ///< localization key of the label
        eng::Ref<eng::Component> panelClass;      ///< the panel's component; empty when its type is not registered

        /// The panel, or null.
        [[nodiscard]] T* Panel() const { return dynamic_cast<T*>(panelClass.get()); }
    };
    using TabData = InfoTabData<IUIAllianceInfo>;

    static constexpr int32_t kWarFunc = 10072;  ///< the alliance war's function

    UIAllianceInfo();

    // ---- layout fields ----
    eng::Ref<eng::Component> _baseInfo;      ///< "UIAllianceBaseInfo"
    eng::Ref<eng::Component> _city;          ///< "UIAllianceCity"
    eng::Ref<eng::Component> _boss;          ///< "UIAllianceBoss"
    eng::Ref<eng::Component> _war;           ///< "UIAllianceWarCom"
    eng::Ref<eng::Component> _message;       ///< "UIAllianceMessage"
    eng::Ref<TabButtonGroup> _tabBtns;       ///< the tab bar
    eng::Ref<eng::SceneObject> _tabBtnTemp;  ///< the tab button template
    eng::Ref<eng::Button> _btnChat;          ///< opens the alliance chat

    /// Stores `param`, builds the tab bar, hides it and asks for the alliance's record.
    void Show(std::shared_ptr<UIAllianceOpenParam> param);
    /// Drops its subscriptions, disposes every panel and hides every tab button.
    void Dispose();
    /// Builds the tab bar for the alliance of the parameter (sic).
    void IntiTab();
    /// The tab bar's click, and the selection when a record arrives.
    void OnTabClick(int32_t position);

    [[nodiscard]] const std::shared_ptr<UIAllianceOpenParam>& Param() const { return _param; }
    [[nodiscard]] bool IsMineAlliance() const { return _isMineAlliance; }
    [[nodiscard]] PanelShowType GetPanelShowType() const { return _panelShowType; }
    /// The tabs shown, by position.
    [[nodiscard]] const std::vector<TabData>& CurShowTab() const { return _curShowTab; }
    [[nodiscard]] const std::map<InfoTabType, TabData>& TabDatas() const { return _infoTabData; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AllianceInfo(const std::shared_ptr<CJsonAllianceInfo>& record);
    void OnClickChat();
    /// The panel of the tab at `position`, or null; with `report`, a tab without a panel (its type is not
    /// registered) is logged.
    [[nodiscard]] IUIAllianceInfo* PanelAt(int32_t position, bool report = false) const;

    std::shared_ptr<UIAllianceOpenParam> _param;                 ///< the dialog's parameter
    bool _isMineAlliance = false;                                ///< the own alliance is shown
    PanelShowType _panelShowType = PanelShowType::Other;         ///< whose tabs are shown
    std::map<InfoTabType, TabData> _infoTabData;                 ///< every tab
    std::map<PanelShowType, std::vector<InfoTabType>> _tabShow;  ///< the tabs of each kind, in bar order
    std::vector<TabData> _curShowTab;                            ///< the tabs shown, by position
};

}  // namespace wendle
