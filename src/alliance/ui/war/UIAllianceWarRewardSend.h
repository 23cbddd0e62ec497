// The war item distribution: for one storage item, every alliance member with what they received and a chooser.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonAllianceMember;
struct PropData;
class UIAllianceWarSendMemberItem;
class UIPropItem;
template <class Owner>
struct BoundWidget;

/// Opened from a storage row with the item (`std::shared_ptr<PropData>`) as the context's payload; without one the
/// dialog stays empty. Rows are made once per dialog object and reused by position.
class UIAllianceWarRewardSend : public CGameUI {
public:
    static constexpr const char* kResKey =
        "Assets/ArtResources/Prefabs/UI/AllianceWar/UIAllianceWarRewardSend";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The item being handed out, read by every member row: process-wide, kept until the dialog is shown again.
    static std::shared_ptr<PropData>& AssignRes();

    /// The success of a hand-out: the item line again and every shown row re-read.
    void OnAssignRes();

    [[nodiscard]] const std::vector<std::shared_ptr<CJsonAllianceMember>>& ShowData() const { return _showData; }
    [[nodiscard]] const std::vector<eng::Ref<UIAllianceWarSendMemberItem>>& Rows() const { return _listItem; }
    [[nodiscard]] eng::Text* PropCount() const { return _txtPropCount.get(); }

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceWarRewardSend>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose();
    void ShowProp();
    void ShowMembers();

    eng::Ref<eng::Text> _txtPropName;
    eng::Ref<eng::Text> _txtPropCount;
    eng::Ref<UIPropItem> _propItem;             ///< the item's cell
    eng::Ref<eng::SceneObject> _goMemberTemp;   ///< the row template
    eng::Ref<eng::RectTransform> _rectContent;  ///< the rows' group
    std::shared_ptr<PropData> _openParam;       ///< the item opened with
    std::vector<std::shared_ptr<CJsonAllianceMember>> _showData;
    std::vector<eng::Ref<UIAllianceWarSendMemberItem>> _listItem;
};

}  // namespace wendle
