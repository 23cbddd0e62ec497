// The alliance war's battle map: both alliances' banners and their fighters face to face in rows of four, with the
// war's description, log, store, chat and defence editor.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class AllianceWarMgr;
struct CJsonAllianceBattleState;
struct CJsonAllianceWarMap;
class UIAllianceLayouItem;  // (sic)
class UIAllianceWarUnionInfo;
class UIHallMainLastChat;

/// Opened with no context by the hub's Battle panel. It lives while the stage is Battle: each showing asks for the
/// current map, and every map or stage event while shown rebuilds it or, outside Battle, disposes it.
class UIAllianceWarBattle : public CGameUI {
public:
    static constexpr const char* kResKey =
        "Assets/ArtResources/Prefabs/UI/AllianceWar/UIAllianceWarBattle";  ///< layout
    static constexpr int32_t kStoreFunc = 10073;                           ///< the war store's feature

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void ShowContent();
    void ShowChat();
    /// One side's fighters in map order: hero points descending, then player id ascending.
    static std::vector<std::shared_ptr<CJsonAllianceBattleState>> SortedSide(const CJsonAllianceWarMap* side);

    [[nodiscard]] const std::vector<eng::Ref<UIAllianceLayouItem>>& Rows() const { return _listItem; }  // (sic)
    [[nodiscard]] eng::SceneObject* LayoutMax() const { return _layMaxTemp.get(); }
    [[nodiscard]] eng::RectTransform* Content() const { return _rectContent.get(); }

protected:
    void Awake() override;

private:
    /// The screen's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceWarBattle>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose() { Dispose(); }
    void OnClickDetail();  ///< the war's description
    void OnClickDeploy();  ///< the battle editor with the alliance war's troops
    void OnClickHome();    ///< back home, the war's chat closed
    void OnClickShop();    ///< the alliance war's store
    void OnClickLog();     ///< the war's log
    void InitBasePlayer();
    void InitUnionData();
    void UpdatePlayerList(const CJsonAllianceWarMap* side, bool isSelf);

    AllianceWarMgr* _allianceWarMgr = nullptr;
    eng::Ref<eng::Text> _txtTime;  ///< bound, never written
    eng::Ref<eng::RectTransform> _rectContent;
    eng::Ref<eng::SceneObject> _layTemp;
    eng::Ref<eng::SceneObject> _layMaxTemp;
    eng::Ref<UIAllianceWarUnionInfo> _selfUnion;
    eng::Ref<UIAllianceWarUnionInfo> _targetUnion;
    std::shared_ptr<CJsonAllianceWarMap> _selfUnionData;
    std::shared_ptr<CJsonAllianceWarMap> _targetUnionData;
    eng::Ref<UIHallMainLastChat> _chatCom;
    std::vector<eng::Ref<UIAllianceLayouItem>> _listItem;  // (sic)
    ServerListBound fighterRows_{"UIAllianceWarBattle", "fighter rows",
                                 ServerListBound::kScrolledRows};  ///< the rows made
};

}  // namespace wendle
