// The home-base academy: the catalogue of every research item by the building kind hosting it,
// the player's own research records, the pushes that change them and the three requests.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"

namespace wendle {

class AcademyData;
class LoginFanOut;
struct CJsonAcademy;
struct JCUnit;
struct JCUnitData;
struct MsgRspLogin;

/// The catalogue holds one item per research row that is not blocked; an owned item and the
/// catalogue item of the same type share the record, so the lists show the owned levels.
class AcademyMgr : public Singleton<AcademyMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using AcademyPtr = std::shared_ptr<AcademyData>;
    using AcademyList = std::vector<AcademyPtr>;

    AcademyMgr();
    ~AcademyMgr() override;

    /// Registers the push and logout handlers.
    void Initialize() override;
    void Uninitialize() override;

    // ---- life cycle
    /// Builds the catalogue, then takes the login reply's `player.academy` without tips.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Plugs `InitByLogin` into its step of the login hand-out, for as long as the handle lives.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);
    /// Empties the catalogue and the owned items; the next login rebuilds the catalogue.
    void Clear();

    // ---- queries
    /// The building kind (`BUILDING_TYPE`) hosting a research group (`EAcademyGroupType`).
    [[nodiscard]] static int32_t GetBuildingTypeByAcademyType(int32_t group);
    /// The research row of a type; null without one (the catalogue is built first).
    [[nodiscard]] std::shared_ptr<JCUnitData> GetUnitConfig(int32_t typeId);
    /// The owned item of a type; null when not owned.
    [[nodiscard]] AcademyPtr GetAcademyData(int32_t unitId) const;
    /// A new item of the type with no record; null without a row.
    [[nodiscard]] AcademyPtr GetOnceAcademyData(int32_t unitId);
    /// The catalogue list of a building kind; null when the kind hosts none.
    [[nodiscard]] const AcademyList* GetAcademyDatas(int32_t btp) const;
    /// The owned item's level; 0 when not owned.
    [[nodiscard]] int32_t GetAcademyLevel(int32_t unitId) const;
    /// The summed levels of the owned items of a group.
    [[nodiscard]] int32_t GetOwnAcademyGroupLevel(int32_t group) const;
    /// An item of the kind's catalogue list is researching.
    [[nodiscard]] bool CheckIsResearching(int32_t bType) const;
    [[nodiscard]] const eng::OrderedMap<int32_t, AcademyPtr>& OwnAcademies() const { return _ownAcademies; }

    // ---- requests (5 s screen lock each; the new state comes by push)
    /// Starts the next step; `callBack` runs on a reply of code 0. A start sent while one
    /// waits for its reply is dropped by the connection, and then its callback is not kept.
    void ReqUpgradeAcademy(int32_t typeId, std::function<void()> callBack);
    void ReqCancelUpgradeAcademy(int32_t typeId);
    void ReqCompletedUpgradeAcademy(int32_t typeId);

private:
    void _InitConfig();
    void _UpdateAcademyDatas(const eng::OrderedMap<int32_t, std::shared_ptr<CJsonAcademy>>& datas, bool bShowTips);
    void _OnAcademyUpdate(const std::shared_ptr<eng::OrderedMap<int32_t, std::shared_ptr<CJsonAcademy>>>& update,
                          const std::shared_ptr<std::vector<int32_t>>& deletes);
    [[nodiscard]] AcademyPtr FindInCatalogue(int32_t btp, int32_t typeId) const;

    std::shared_ptr<JCUnit> _unitConfig;
    std::map<int32_t, AcademyList> _allAcademies;
    eng::OrderedMap<int32_t, AcademyPtr> _ownAcademies;
    std::function<void()> _upgradeCallBack;
};

}  // namespace wendle
