// The registry of config tables: the 113 rows, the parse of one asset, the accessor and the login load.
#include "config/JCManager.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "config/ConfigLog.h"
#include "config/ConfigRevision.h"
#include "config/ConfigTableTypes.h"
#include "config/items/ItemLookups.h"
#include "config/items/JCName.gen.h"
#include "config/JCBase.h"
#include "config/JsonConfigPath.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Package.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/RecordMapper.h"
#include "engine/json/RecordRead.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "foundation/text/AsciiText.h"

namespace wendle {

namespace {

// The registry in its order; `core` marks the tables the login load parses at once.
constexpr ConfigRegistryRow kRegistry[] = {
    {"building", "Halvane.JCBuilding", true},
    {"bullet", "Halvane.JCBullet", false},
    {"city_building", "Halvane.JCCityBuilding", false},
    {"group", "Halvane.JCGroup", false},
    {"hero", "Halvane.JCHero", true},
    {"herocard", "Halvane.JCHeroCard", true},
    {"hero_levelbreak", "Halvane.JCHeroLevelBreak", false},
    {"hero_training_set", "Halvane.JCHeroTrainingSet", false},
    {"herocardability", "Halvane.JCHeroCardAbility", false},
    {"heroskill", "Halvane.JCHeroSkill", false},
    {"herotalent", "Halvane.JCHeroTalent", false},
    {"hero_exp", "Halvane.JCHeroExp", true},
    {"hero_pack", "Halvane.JCHeroPack", true},
    {"hero_star", "Halvane.JCHeroStar", true},
    {"boom_action", "Halvane.JCBoomAction", false},
    {"bandit", "Halvane.JCBandit", false},
    {"regularstore", "Halvane.JCRegularstore", false},
    {"lottery", "Halvane.JCLottery", false},
    {"mine", "Halvane.JCMine", false},
    {"prop", "Halvane.JCProp", true},
    {"quest", "Halvane.JCQuest", true},
    {"quest_chapter", "Halvane.JCQuestChapter", false},
    {"shop", "Halvane.JCShop", true},
    {"unit", "Halvane.JCUnit", true},
    {"weapon", "Halvane.JCWeapon", true},
    {"stage_boss", "Halvane.JCStageBoss", false},
    {"stage_defense", "Halvane.JCStageDefense", false},
    {"stage_level", "Halvane.JCStageLevel", false},
    {"stage_template", "Halvane.JCStageTemplate", false},
    {"store", "JCStore", false},
    {"art_resource", "Halvane.JCArtEffect", false},
    {"rank_reward", "Halvane.JCRankReward", false},
    {"online_gift_pack", "Halvane.JCOnlineGiftPack", false},
    {"pve_stage", "Halvane.JCPVEStage", false},
    {"chapter", "Halvane.JCPVEChapter", false},
    {"chapter_level", "Halvane.JCPVEChapterLevels", false},
    {"triggergift", "Halvane.JCTriggerGift", false},
    {"activity", "Halvane.JCActivity", false},
    {"drop", "JCDrop", false},
    {"pve_defense", "Halvane.JCPVEDefense", false},
    {"normal", "Halvane.JCNormal", true},
    {"normal_login", "Halvane.JCNormalLogin", false},
    {"calendar_rewards", "Halvane.JCCalendarRewards", false},
    {"buff", "Halvane.JCBuff", false},
    {"skill", "Halvane.JCSkill", false},
    {"union_command_center", "JCAllianceCenter", false},
    {"union_city_inits", "JCAllianceCity", false},
    {"union_config", "JCAllianceConfig", false},
    {"union_gift", "JCAllianceGift", false},
    {"union_mining_area", "JCAllianceArea", false},
    {"union_mining_stronghold", "JCAllianceStrongHold", false},
    {"union_radio_tower", "JCAllianceTower", false},
    {"union_satellite", "JCAllianceSatelLite", false},
    {"union_store", "JCAllianceStore", false},
    {"union_worship", "JCAllianceWorShip", false},
    {"union_war_rewards", "Halvane.JCAllianceWarConfig", false},
    {"sound", "Halvane.JCSound", true},
    {"effect", "Halvane.JCEffect", true},
    {"non_combat_buff", "Halvane.JCNonCombatBuff", true},
    {"battle_pass_login", "Halvane.JCBattlePassLogin", false},
    {"medal", "Halvane.JCMedal", true},
    {"medaltrain", "Halvane.JCMedalTrain", true},
    {"function", "Halvane.JCFunction", false},
    {"skill_object", "Halvane.JCSkillObject", false},
    {"union_boss", "JCUnionBoss", false},
    {"militaryrank", "JCVipConfig", false},
    {"militaryrankbuff", "Halvane.JCMilitaryRankBuff", false},
    {"campaign_activity", "Halvane.JCCampaignActivity", false},
    {"campaign_base", "Halvane.JCCampaignBase", false},
    {"campaign_lottery", "Halvane.JCCampaignLottery", false},
    {"campaign_battle", "Halvane.JCCampaignBattle", false},
    {"campaign_fix", "Halvane.JCCampaignFix", false},
    {"campaign_function", "Halvane.JCCampaignFunction", false},
    {"campaign_mustered", "Halvane.JCCampaignMustered", false},
    {"campaign_task", "Halvane.JCCampaignTask", false},
    {"campaign_chapter", "Halvane.JCCampaignChapter", false},
    {"campaign_shout", "Halvane.JCCampaignShout", false},
    {"campaign_intelligence", "Halvane.JCCampaignIntelligence", false},
    {"campaign_intelligence_event", "Halvane.JCCampaignIntelligenceEvent", false},
    {"month_login", "Halvane.JCMonthLogin", false},
    {"treasure_hunt", "Halvane.JCTreasureHunt", false},
    {"toprank", "Halvane.JCTopRank", false},
    {"slg_toprank", "Halvane.JCSlgTopRank", false},
    {"battle_pass", "JCCampaignBattlePass", false},
    {"battle_pass_sell", "JCJudianZhanBattlePassSell", false},
    {"equip_base", "Halvane.JCHeroEquipBase", false},
    {"equip_special", "Halvane.JCHeroEquipSpecial", false},
    {"equip_special_lv", "Halvane.JCHeroEquipSpecialLv", false},
    {"equip_ability", "Halvane.JCHeroEquipAbility", false},
    {"equip_suit", "Halvane.JCHeroEquipSuit", false},
    {"dialogue_trigger", "Halvane.JCTriggerPlot", false},
    {"dialogue", "Halvane.JCTriggerPlotGuide", false},
    {"guide", "Halvane.JCGuide", false},
    {"source", "Halvane.JCSource", false},
    {"guidestep", "Halvane.JCGuidePath", false},
    {"nian_beast_levelup", "Halvane.JCNianBeastLevelup", false},
    {"area_season", "Halvane.JCAreaSeason", false},
    {"herotalentbuff", "Halvane.JCTalentBuff", false},
    {"super_weapon", "Halvane.JCSuperWeapon", false},
    {"super_trap", "Halvane.JCSuperTrap", false},
    {"map_available", "Halvane.JCMapAvailable", false},
    {"slg_effect", "Halvane.JCSlgEffect", false},
    {"slg_skill_cost", "Halvane.JCSlgSkillExp", false},
    {"skill_slg", "Halvane.JCSlgSkill", false},
    {"slg_hero", "Halvane.JCSlgHero", false},
    {"slg_soldier", "Halvane.JCSlgSoldier", false},
    {"slg_resource", "Halvane.JCSlgResource", false},
    {"slg_map_base", "Halvane.JCSlgMapbase", false},
    {"player_exp", "Halvane.JCPlayerExp", false},
    {"slg_sys_city", "Halvane.JCSlgSystemCity", false},
    {"slg_time", "Halvane.JCSlgTime", false},
    {"slg_worldbattle_rewards", "Halvane.JCSlgWorldBattleRewards", false},
    {"slg_map_enemy", "Halvane.JCSlgMapEnemy", false},
};

}  // namespace

struct JCManager::Tables {
    std::unordered_map<std::string, eng::AssetPtr> _configAssets;           // key -> raw asset
    std::unordered_map<std::string, ConfigTableType> _configTypes;          // key -> table class
    std::unordered_map<std::string, std::string> _configTypeNames;          // full class name -> key
    std::unordered_map<std::string, std::shared_ptr<JCBase>> _configs{32};  // full class name -> table
    eng::AssetHandle _originCfgAssets;  // the last load's request; keeps its assets valid
    ConfigDecodeBuffers buffers;        // decoding buffers of tables parsed on first use, kept from one to the next
    eng::json::ReadBuffers read;        // and their parser's
};

namespace {

/// The real time spent in the current frame, against a budget. It reads the engine's clock, so
/// it measures the machine's time in the client and whatever a test's time source says; a frame
/// is counted from the first look at the budget in it.
class FrameBudget {
public:
    explicit FrameBudget(double budgetMs) : budget_(budgetMs / 1000.0) {}
    /// True once the budget of this frame is spent (never without a budget or an engine).
    [[nodiscard]] bool Spent() {
        if (budget_ <= 0 || !engine_) {
            return false;
        }
        const eng::Clock& clock = engine_->GetClock();
        if (!started_ || clock.FrameCount() != frame_) {
            started_ = true;
            frame_ = clock.FrameCount();
            start_ = clock.RealtimeSinceStartup();
            return false;
        }
        return clock.RealtimeSinceStartup() - start_ >= budget_;
    }

private:
    double budget_;                                 // seconds; zero or less for none
    eng::Engine* engine_ = eng::Engine::Current();  // whose clock is read
    bool started_ = false;                          // whether `frame_` and `start_` are set
    int64_t frame_ = 0;                             // the frame they belong to
    double start_ = 0;                              // the clock at the first look in that frame
};

}  // namespace

class JCManager::TableLoad {
public:
    /// A load of `asset` whose decode inflates at most about `slice` bytes a step (0: no limit).
    TableLoad(const eng::AssetPtr& asset, const ConfigTableType& type, ConfigDecodeBuffers& decode,
              eng::json::ReadBuffers& read, size_t slice)
        : asset_(asset), type_(type), decode_(decode), read_(read), slice_(slice ? slice : SIZE_MAX) {}

    /// Works on until the table is done or it is to stop; true when done (Take then gives the
    /// table, or null when it failed: logged). `pause()` is asked between the small steps of the
    /// mapping, `spent()` after each long step (the decode, each part of the parse): each says
    /// whether to stop there.
    bool Step(const std::function<bool()>& pause, const std::function<bool()>& spent) {
        try {
            while (stage_ != Stage::Done) {
                if (!Advance(pause, spent)) {
                    return false;
                }
                if (stage_ != Stage::Done && spent()) {
                    return false;
                }
            }
        } catch (const std::exception& e) {
            // A broken asset costs its own table only.
            ConfigLogError("config " + asset_->Name() + ": " + e.what());
            Finish(nullptr);
        }
        return true;
    }

    /// The new table; null when it failed.
    [[nodiscard]] std::shared_ptr<JCBase> Take() { return std::move(table_); }

private:
    enum class Stage : uint8_t { Decode, Parse, Map, Done };

    // One step; false when the map step paused.
    bool Advance(const std::function<bool()>& pause, const std::function<bool()>& spent) {
        switch (stage_) {
            case Stage::Decode: {
                if (!asset_ || asset_->Size() == 0) {
                    ConfigLogError("Load Json Config error:" + type_.fullName);
                    stage_ = Stage::Done;
                    return true;
                }
                if (!decoding_) {
                    decoding_.emplace(asset_->Bytes(), eng::json::kReadPadding, decode_);
                }
                if (!decoding_->Step(slice_)) {
                    return true;  // more of the decode in the next step
                }
                const std::optional<size_t> length = decoding_->Length();
                decoding_.reset();
                if (!length) {
                    Finish(nullptr);  // logged by the codec
                    return true;
                }
                length_ = *length;
                stage_ = Stage::Parse;
                return true;
            }
            case Stage::Parse: {
                // Mapped straight from the decoded text: the records copy what they keep.
                table_ = type_.make ? type_.make() : nullptr;
                if (!table_) {
                    ConfigLogError("config " + asset_->Name() + ": no parser for " + type_.fullName);
                    Finish(nullptr);
                    return true;
                }
                // The table's field table addresses the most derived object.
                reading_.emplace(read_, std::string_view(decode_.json.data(), length_), table_->GetSchema(),
                                 dynamic_cast<void*>(table_.get()), kConfigReadStorage);
                stage_ = Stage::Map;
                return true;
            }
            case Stage::Map: {
                eng::Result<bool> mapped = reading_->Continue(pause, spent);
                if (mapped && !*mapped) {
                    return false;
                }
                if (!mapped) {
                    ConfigLogError("config " + asset_->Name() + ": " + mapped.error());
                    Finish(nullptr);
                } else {
                    Finish(std::move(table_));
                }
                return true;
            }
            case Stage::Done:
                return true;
        }
        return true;
    }

    void Finish(std::shared_ptr<JCBase> table) {
        table_ = std::move(table);
        if (!table_) {
            ConfigLogError("json text deserializeObject error : " + type_.fullName + " ");
        }
        reading_.reset();
        decoding_.reset();
        stage_ = Stage::Done;
    }

    eng::AssetPtr asset_;                           // the table's asset
    const ConfigTableType& type_;                   // its class
    ConfigDecodeBuffers& decode_;                   // where it is decoded to
    eng::json::ReadBuffers& read_;                  // the parser it is read with
    size_t slice_;                                  // most bytes inflated in one step
    Stage stage_ = Stage::Decode;                   // the next step
    size_t length_ = 0;                             // of the decoded text
    std::shared_ptr<JCBase> table_;                 // the new table
    std::optional<ConfigAssetDecode> decoding_;     // the decode, between its steps
    std::optional<eng::json::RecordRead> reading_;  // the mapping, between its parts
};

JCManager::JCManager() : tables_(std::make_unique<Tables>()) { ConfigRevision::Bump(); }

JCManager::~JCManager() {
    life_->End();
    ConfigRevision::Bump();
}

const ConfigTableType* JCManager::FindTableType(const std::type_info& type) {
    return ConfigTableTypes::Find(std::type_index(type));
}

size_t JCManager::ParsedCount() const { return tables_->_configs.size(); }

size_t JCManager::RawCount() const { return tables_->_configAssets.size(); }

std::span<const ConfigRegistryRow> JCManager::CfgTypes() { return kRegistry; }

bool JCManager::IsCoreTable(std::string_view name) {
    for (const auto& row : kRegistry) {
        if (row.core && row.key == name) {
            return true;
        }
    }
    return false;
}

void JCManager::Initialize() {
    for (const auto& row : kRegistry) {
        _AddConfigTypes(row.key, ConfigTableTypes::Find(row.className));
    }
}

void JCManager::_AddConfigTypes(std::string_view cfgName, const ConfigTableType* type) {
    if (!type) {
        ConfigLogError("[_AddConfigTypes]:" + std::string(cfgName));
        return;
    }
    tables_->_configTypes.try_emplace(std::string(cfgName), *type);
    tables_->_configTypeNames.try_emplace(type->fullName, std::string(cfgName));
}

std::shared_ptr<JCBase> JCManager::AddConfig(const eng::AssetPtr& ta, const ConfigTableType& type) {
    TableLoad load(ta, type, tables_->buffers, tables_->read, 0);
    const std::function<bool()> never = [] { return false; };
    (void)load.Step(never, never);
    std::shared_ptr<JCBase> table = load.Take();
    if (table) {
        Enter(table, type.fullName);
    }
    return table;
}

void JCManager::Enter(const std::shared_ptr<JCBase>& table, const std::string& name) {
    table->UpdateData();
    ConfigRevision::Bump();
    auto [it, fresh] = tables_->_configs.try_emplace(name, table);
    if (!fresh) {
        ConfigLogError("Json config have loaded : " + name);
    }
}

std::shared_ptr<JCBase> JCManager::GetConfig(const ConfigTableType* type, std::string_view name) {
    std::string unknown;
    if (!type) {
        unknown = name;
    }
    const std::string& fullName = type ? type->fullName : unknown;
    if (auto it = tables_->_configs.find(fullName); it != tables_->_configs.end()) {
        return it->second;
    }
    if (type && tables_->_originCfgAssets.IsValid()) {
        if (auto key = tables_->_configTypeNames.find(fullName); key != tables_->_configTypeNames.end()) {
            if (auto raw = tables_->_configAssets.find(key->second); raw != tables_->_configAssets.end()) {
                eng::AssetPtr asset = std::move(raw->second);
                // Dropped whether or not it parses: a broken table is not tried again this load.
                tables_->_configAssets.erase(raw);
                return AddConfig(asset, *type);
            }
        }
    }
    ConfigLogError("Get Config null : " + fullName);
    return nullptr;
}

void JCManager::LogNoClass(std::string_view name) { ConfigLogError("Load Json Config error:" + std::string(name)); }

void JCManager::ClearAllConfig() {
    ConfigRevision::Bump();
    tables_->_configs.clear();
    tables_->buffers = {};
    tables_->_originCfgAssets.Release();
    tables_->_originCfgAssets = {};
    tables_->_configAssets.clear();
}

eng::AssetPtr JCManager::RawAsset(std::string_view key) const {
    auto it = tables_->_configAssets.find(std::string(key));
    return it == tables_->_configAssets.end() ? nullptr : it->second;
}

eng::Routine JCManager::LoadAllConfig(eng::Package* package) {
    LoadCompleted = false;
    ConfigRevision::Bump();
    // The tables of the previous load are forgotten now, but freed as the budget allows: freeing
    // the rows of many large tables takes longer than a frame.
    std::vector<std::shared_ptr<JCBase>> retired;
    retired.reserve(tables_->_configs.size());
    for (auto& entry : tables_->_configs) {
        retired.push_back(std::move(entry.second));
    }
    ClearAllConfig();
    skippedCore_ = 0;
    if (!package) {
        ConfigLogError("config load: no asset package");
        LoadCompleted = true;
        co_return;
    }
    FrameBudget budget(loadSettings_.frameBudgetMs);
    (void)budget.Spent();  // the frame starts counting here
    while (!retired.empty()) {
        retired.pop_back();
        if (budget.Spent()) {
            co_await eng::NextFrame{};
            (void)budget.Spent();  // the new frame starts counting here
        }
    }
    eng::AssetHandle request = package->LoadAllAssetsAsync(JsonConfigPath::JCRootPath);
    {
        // Named rather than a temporary: GCC 12 destroys a temporary co_await operand
        // that owns captures twice.
        eng::Until done{[request] { return request.IsDone(); }};
        co_await std::move(done);
    }
    tables_->_originCfgAssets = request;
    if (request.Status() != eng::AssetStatus::Succeeded || !request.IsValid()) {
        ConfigLogError("config load: the config bundle could not be loaded: " + request.LastError());
        LoadCompleted = true;
        co_return;
    }
    int counter = kCoreBatch;
    // The load's own buffers, kept from one core table to the next; tables parsed on first use
    // in between (while the load pauses) use the manager's.
    ConfigDecodeBuffers decode;
    eng::json::ReadBuffers read;
    (void)budget.Spent();  // the wait for the request may have taken frames
    int checks = 0;
    // Asked between the small steps of a table's mapping, so cheap: the clock is read every few
    // calls. After a long step (a decode, a part of a parse) it is always read.
    const std::function<bool()> pause = [&] { return (++checks & 15) == 0 && budget.Spent(); };
    const std::function<bool()> spent = [&] { return budget.Spent(); };
    // A copy: the handle's list must not change under the loop if the request is released.
    const std::vector<eng::AssetPtr> assets = request.AllAssetObjects();
    for (const eng::AssetPtr& asset : assets) {
        const std::string& name = asset->Name();
        if (IsCoreTable(name)) {
            if (auto type = tables_->_configTypes.find(name); type != tables_->_configTypes.end()) {
                const ConfigTableType tableType = type->second;  // the registry may change while the load pauses
                TableLoad load(asset, tableType, decode, read, loadSettings_.decodeSliceBytes);
                while (!load.Step(pause, spent)) {
                    co_await eng::NextFrame{};
                    (void)budget.Spent();  // the new frame starts counting here
                }
                if (std::shared_ptr<JCBase> table = load.Take()) {
                    if (budget.Spent()) {
                        co_await eng::NextFrame{};  // a table's preparation is one step of its own
                        (void)budget.Spent();
                    }
                    Enter(table, tableType.fullName);
                }
            } else {
                ++skippedCore_;
            }
            --counter;
        } else if (name == kVersionAsset) {
            ConfigVersion = std::string(TrimAscii(asset->Text()));
        } else {
            tables_->_configAssets.try_emplace(name, asset);  // the first asset of a name stays
        }
        if (counter < 1) {
            counter = kCoreBatch;
            co_await eng::NextFrame{};
            (void)budget.Spent();  // the new frame starts counting here
        } else if (budget.Spent()) {
            co_await eng::NextFrame{};
            (void)budget.Spent();  // the new frame starts counting here
        }
    }
    eng::Logger::Write(eng::LogType::Log, "******1:加载Json配置成功");
    LoadCompleted = true;
}

void JCManager::LoadNameCfg() {
    if (_nameCfg || _nameHandle) {
        return;
    }
    eng::Engine* engine = eng::Engine::Current();
    eng::Package* package = engine ? eng::AssetSystem::Get().DefaultPackage() : nullptr;
    if (!package) {
        ConfigLogError("name config: no asset package");
        return;
    }
    const std::string language = ItemLookups::Current().GetSystemLanguage();
    std::string_view file = kNameFileEnUS;
    if (language == "Chinese" || language == "ChineseSimplified") {
        file = kNameFileZhCN;
    } else if (language == "ChineseTraditional") {
        file = kNameFileZhTW;
    }
    _nameHandle = package->LoadAssetAsync(file);
    engine->Get<eng::RoutineRunner>().Start(WaitNameCfg(), this, life_);
}

eng::Routine JCManager::WaitNameCfg() {
    const eng::AssetHandle request = *_nameHandle;
    {
        // Named rather than a temporary (see LoadAllConfig).
        eng::Until done{[request] { return request.IsDone(); }};
        co_await std::move(done);
    }
    OnNameCfgLoaded();
}

void JCManager::OnNameCfgLoaded() {
    // Any failure keeps the request in `_nameHandle`, so no further load starts.
    try {
        if (!_nameHandle || !_nameHandle->IsDone() || !_nameHandle->IsValid()) {
            return;
        }
        const eng::AssetPtr asset = _nameHandle->AssetObject();
        if (!asset || asset->Size() == 0) {
            ConfigLogError("name config: the name file did not load: " + _nameHandle->LastError());
            return;
        }
        const std::optional<std::string> json = BytesDecrypt(asset->Bytes());
        if (!json) {
            ConfigLogError("name config: " + asset->Name() + " does not decode");
            return;
        }
        auto mapped = eng::json::ParseRecord<JCName>(*json);
        if (!mapped) {
            ConfigLogError("name config: " + asset->Name() + ": " + mapped.error());
            return;
        }
        _nameCfg = std::move(mapped).value();
        _nameHandle->Release();
        _nameHandle.reset();
    } catch (const std::exception& e) {
        ConfigLogError(std::string("name config: ") + e.what());
    }
}

std::string JCManager::GetRandomName() {
    if (!_nameCfg) {
        LoadNameCfg();
        return std::string();
    }
    return _nameCfg->GetRandonName();
}

}  // namespace wendle
