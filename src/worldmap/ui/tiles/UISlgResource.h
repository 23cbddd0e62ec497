// The resource point pop-up: kind, level, place and amount, the occupant or the time a full gathering takes, the
// gathering countdown and progress, and the gather, scout, attack, recall and details actions of the relation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/info/SlgResourceInfoManager.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// Opened by a tap on a resource point with the point's `ResourceInfo` (by value) as payload; every close fires the
/// map's pop-up event with false and disposes the pop-up.
class UISlgResource final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/UISlgResource";  ///< layout
    static constexpr const char* kIconFolder = "Assets/ArtResources/Textures/Atlas/Slg/";       ///< pictures
    static constexpr const char* kGoOutTo = "UISlgGoOutTo";                                     ///< march set-up
    static constexpr const char* kDetails = "UISlgResourceDetails";                             ///< the teams
    static constexpr int32_t kResourceTarget = 2;  ///< the march target kind of a resource point

    /// The point's relation to the player.
    enum class ResourceCamType : int32_t { None = 0, Gather = 1, Detective = 2, Return = 3, Union = 4 };

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;
    /// The gathering countdown of an occupied point.
    void Update() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Fills the pop-up from the context's point; nothing without one.
    void SetInfo();
    /// One frame of the countdown: closes the pop-up at 0 and asks for the zones again, else writes time and
    /// progress. Only for the relations that show progress.
    void UpdateCountdown();

    void OnBtnGather();
    void OnBtnBattle();
    void OnBtnDetective();
    void OnBtnReturn();
    void OnBtnInfo();
    void OnBtnDes();
    /// Does nothing.
    void OnBtnShare() {}
    /// Fires the pop-up event with false and disposes the pop-up.
    void OnClose();

    [[nodiscard]] ResourceCamType resourceCamType() const { return _resourceCamType; }
    [[nodiscard]] const ResourceInfo& resourceInfo() const { return _resourceInfo; }
    [[nodiscard]] const std::shared_ptr<SlgReqMarchData>& reqMarchData() const { return _reqMarchData; }
    [[nodiscard]] eng::Text* TxtPos() const { return _txtPos.get(); }
    [[nodiscard]] eng::Text* TxtPlayer() const { return _txtPlayer.get(); }

    // ---- widgets ----
    eng::Ref<eng::SceneObject> _goMainNode;
    eng::Ref<eng::SceneObject> _btnGather;
    eng::Ref<eng::SceneObject> _btnDetective;
    eng::Ref<eng::SceneObject> _btnReturn;
    eng::Ref<eng::SceneObject> _btnBattle;
    eng::Ref<eng::SceneObject> _btnInfo;
    eng::Ref<eng::Text> _txtPos;
    eng::Ref<eng::Text> _txtInfoShow;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Text> _txtCamNum;
    eng::Ref<eng::Text> _txtPlayer;
    eng::Ref<eng::Text> _txtPlayerUnin;
    eng::Ref<eng::Text> _txtCamTimeNum;
    eng::Ref<eng::SceneObject> _goGatherCompCode;
    eng::Ref<eng::Text> _txtCamTime;
    eng::Ref<eng::Image> _imgJiNDu;
    eng::Ref<eng::Text> _txtGatherCam;

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISlgResource>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    /// Shows the buttons of the relation.
    void SetButtons();
    /// Sends the scouting march and closes (the scouting confirmation's action).
    void OnDetectiveConfirmed();
    void OnSlgGetMarchTeamDataSuccess(const std::vector<std::shared_ptr<SoldierTeamData>>& teams);
    /// The occupant's alliance id as the point's record gives it; 0 for none.
    [[nodiscard]] int64_t OccupantUnion() const;

    ResourceCamType _resourceCamType = ResourceCamType::None;
    ResourceInfo _resourceInfo;
    std::shared_ptr<SlgReqMarchData> _reqMarchData = std::make_shared<SlgReqMarchData>();
    int64_t _selfId = 0;        ///< the own player id, from the own city record
    int64_t _selfUnion = 0;     ///< the own alliance id, from the own world-map player record
    std::string _occupantName;  ///< the occupant's name ("" for a free point or a missing record)
    bool _closed = false;       ///< the pop-up was closed; the countdown does nothing more
};

}  // namespace wendle
