// The story dialogues that play once per player when a reported game situation first matches one of their triggers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/GuideTables.gen.h"
#include "engine/core/Subscription.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

struct MsgRspLogin;
class LoginFanOut;

/// The kinds of situation a plot can be triggered by.
enum class ETriggerPlotType : int32_t {
    Battle = 1,
    Campaign = 2,
    Mission = 3,
};

/// The plain matcher: the reported values equal the configured ones place by place.
class TriggerPlotTypeData {
public:
    virtual ~TriggerPlotTypeData() = default;
    [[nodiscard]] virtual bool IsTrigger(const std::vector<int32_t>& value) const;

    std::vector<int32_t> triggerValue;  ///< the configured values
};

/// The campaign matcher: campaign and stage equal, the reported progress at least the configured one.
class TriggerPlotTypeData_2 : public TriggerPlotTypeData {
public:
    [[nodiscard]] bool IsTrigger(const std::vector<int32_t>& value) const override;
};

/// One configured plot with its matcher.
class TriggerPlotData {
public:
    explicit TriggerPlotData(const JCTriggerPlotData& cfg);

    [[nodiscard]] int32_t ID() const { return _cfg.id; }
    /// The id: a higher id wins among plots matching the same report.
    [[nodiscard]] int32_t Order() const { return _cfg.id; }
    [[nodiscard]] int32_t guideID() const { return _cfg.dialogue_id; }
    [[nodiscard]] int32_t triggerType() const { return _cfg.type; }
    [[nodiscard]] bool IsTrigger(const std::vector<int32_t>& value) const;
    /// The shown mark's settings key; a campaign plot's names the current campaign activity.
    [[nodiscard]] std::string _prefsKey() const;
    [[nodiscard]] bool IsShowed() const;
    void SetShowed() const;

private:
    JCTriggerPlotData _cfg;
    std::unique_ptr<TriggerPlotTypeData> _triggerTypeData;
};

/// One dialogue step of a plot.
class TriggerPlotGuideData {
public:
    static constexpr const char* IconRoot = "Assets/ArtResources/Textures/Atlas/Guide/";

    explicit TriggerPlotGuideData(JCTriggerPlotGuideData cfg) : _cfg(std::move(cfg)) {}
    [[nodiscard]] int32_t ID() const { return _cfg.id; }
    [[nodiscard]] std::string IconLeft() const { return _cfg.left_image(); }
    [[nodiscard]] std::string IconRight() const { return _cfg.right_image(); }
    [[nodiscard]] std::string NameLeft() const { return _cfg.left_name(); }
    [[nodiscard]] std::string NameRight() const { return _cfg.right_name(); }
    [[nodiscard]] std::string Content() const { return _cfg.content(); }
    [[nodiscard]] std::string Sound() const { return _cfg.sound(); }
    /// The next step; 0 for the last one (also when the row's text is not a number).
    [[nodiscard]] int32_t nextGuideID() const;

private:
    JCTriggerPlotGuideData _cfg;
};

/// The process-wide plot manager.
class TriggerPlotMgr : public Singleton<TriggerPlotMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    struct Tables {
        std::shared_ptr<JCTriggerPlot> plots;
        std::shared_ptr<JCTriggerPlotGuide> guides;
    };
    using TableSource = std::function<Tables()>;
    /// Opens the plot dialogue on a step (default: the dialog manager's "UITriggerPlot").
    using Opener = std::function<void(int32_t guideID)>;

    static inline int64_t TriggerPlotPlayerID = 0;  ///< the player id taken at login

    TriggerPlotMgr();
    ~TriggerPlotMgr() override;

    void SetTableSource(TableSource source) { source_ = std::move(source); }
    void SetOpener(Opener opener) { opener_ = std::move(opener); }

    void Initialize() override;
    void Uninitialize() override;
    void UpdateRedDot() override {}

    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    [[nodiscard]] const TriggerPlotGuideData* GetGuideData(int32_t guideID) const;
    [[nodiscard]] const std::vector<std::shared_ptr<TriggerPlotData>>& AllPlotData() const { return _allPlotData; }
    /// A reported situation: opens the best matching plot unless it was shown.
    void OnTriggerPlot(ETriggerPlotType plotType, const std::vector<int32_t>& triggerValue);

    /// Plugs `InitByLogin` into its login step for as long as the handle lives.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);

private:
    void LoadConfig();

    std::vector<std::shared_ptr<TriggerPlotData>> _allPlotData;  ///< config order
    std::map<int32_t, TriggerPlotGuideData> _allGuideData;       ///< step id -> step
    TableSource source_;
    Opener opener_;
};

}  // namespace wendle
