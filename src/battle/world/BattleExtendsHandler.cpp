// The stage templates: which template a stage names and how it scales each new unit.
#include <memory>

#include "battle/world/BattleLogicHandler.h"
#include "config/battle/BattleArgs.gen.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCStageLevel.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/UnitState.gen.h"
#include "events/CEventManager.h"

namespace wendle {
namespace {

// Scales newly created units by the template their stage names. The constructor reads the stage
// row, keeps a building and a monster template id, and subscribes to unit creation and wave
// changes if either id is positive. Each creation event then picks a template by mode, side and
// item type, and its factors are written into the entity's components. The handlers capture
// `this`, so they have to be unregistered before the object goes away, which both Dispose and the
// destructor do.
const JCStageLevelData* StageLevelRow(int stage) {
    const std::shared_ptr<JCStageLevel> table = ConfigHelper::CfgStageLevel();
    return table ? table->stage_level.Find(stage) : nullptr;
}

}  // namespace

BattleExtendsHandler::BattleExtendsHandler(const BattleCreateInfo& info)
    : info_(&info), __mode(info.mode), __stage(info.stage) {
    const int mode = static_cast<int>(__mode);
    const JCStageLevelData* row = StageLevelRow(__stage);
    const bool campaign = mode >= 50 && mode <= 53;
    // Without a stage row both template ids keep their initial values.
    if ((campaign || BattleModeExtension::IsPve(__mode)) && row) {
        // The first monster template in the list is the starting one; an empty list gives 0.
        __buildingTemplate = row->building_config_id;
        __monsterTemplate = row->monster_config_id.empty() ? 0 : row->monster_config_id.front();
    }
    if (__monsterTemplate > 0 || __buildingTemplate > 0) {
        subscribed_ = true;
        CEventManager::RegEventHandler<CEvent::BattleEvt::OnBattleUnitCreated>(
            this, [this](const EventSender&, const CEvent::BattleEvt::OnBattleUnitCreated& e) {
                OnBattleUnitCreateHandler(e);
            });
        CEventManager::RegEventHandler<CEvent::BattleEvt::OnDefenseWaveTemplateChange>(
            this, [this](const EventSender&, const CEvent::BattleEvt::OnDefenseWaveTemplateChange& e) {
                // Affects units created from now on; those already scaled keep their values.
                __monsterTemplate = e.template_;
            });
    }
}

BattleExtendsHandler::~BattleExtendsHandler() { CEventManager::UnregEventHandler(this); }

void BattleExtendsHandler::Dispose() {
    CEventManager::UnregEventHandler(this);
    subscribed_ = false;
}

void BattleExtendsHandler::OnBattleUnitCreateHandler(const CEvent::BattleEvt::OnBattleUnitCreated& e) {
    const bool building = e.itemType == ItemType::Building;
    int templateId = 0;
    switch (static_cast<int>(__mode)) {
        case 7:
        case 50:
            // In modes 7 and 50 the attacker's units keep their own values.
            if (e.isAttacker) {
                return;
            }
            templateId = building ? __buildingTemplate : __monsterTemplate;
            break;
        case 51:
        case 52:
            // Modes 51 and 52 turn this round: the defender's armies and heroes are left alone,
            // while the attacker's units and buildings of either side are scaled.
            if (!e.isAttacker && !building) {
                return;
            }
            templateId = building ? __buildingTemplate : __monsterTemplate;
            break;
        case 53:
            if (e.isAttacker) {
                return;
            }
            // Mode 53 uses the monster template even for buildings.
            templateId = __monsterTemplate;
            break;
        default:
            return;
    }
    const std::shared_ptr<JCStageTemplate> table = ConfigHelper::CfgStageTemplate();
    const JCStageTemplateDatga* row = table ? table->stage_template.Find(templateId) : nullptr;
    eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    // An unknown template id, such as 0 when the stage sets just one of the two, leaves the unit
    // unscaled.
    if (!row || !em || !em->Exists(e.entity)) {
        return;
    }
    ExtraFactor factor;
    switch (e.itemType) {
        case ItemType::Building:
            factor = row->TurretsFactor();
            break;
        case ItemType::Army:
            factor = row->UnitsFactor();
            break;
        case ItemType::Hero:
            factor = row->HerosFactor();
            break;
        default:
            break;
    }
    if (!factor.IsValid()) {
        return;
    }
    // Current and maximum health are set to the same product, so the unit starts at full health.
    // The cast truncates: 333 x 1.5 is 499.5 and becomes 499.
    if (factor.hp > 0 && em->HasComponent<HP>(e.entity) && em->HasComponent<HPMaxVariable>(e.entity)) {
        HP hp = em->GetComponent<HP>(e.entity);
        hp.value = static_cast<int>(factor.hp * static_cast<float>(hp.value));
        em->SetComponent(e.entity, hp);
        HPMaxVariable max = em->GetComponent<HPMaxVariable>(e.entity);
        max.runtime = hp.value;
        em->SetComponent(e.entity, max);
    }
    if (factor.atk > 0 && em->HasComponent<ATKVariable>(e.entity)) {
        ATKVariable atk = em->GetComponent<ATKVariable>(e.entity);
        atk.runtime = static_cast<int>(factor.atk * static_cast<float>(atk.runtime));
        // The scaled attack also becomes the baseline, so a later reset to `original` keeps the
        // stage's factor.
        atk.original = atk.runtime;
        em->SetComponent(e.entity, atk);
    }
    if ((factor.dmgDec > 0 || factor.dmgInc > 0) && em->HasComponent<ATKAddition>(e.entity)) {
        ATKAddition addition = em->GetComponent<ATKAddition>(e.entity);
        // The birth bonuses are replaced, not added to, and one positive factor is enough to write
        // both damage values.
        addition.additionByBirth.atkInc = 0;
        addition.additionByBirth.dmgDec = factor.dmgDec;
        addition.additionByBirth.dmgInc = factor.dmgInc;
        em->SetComponent(e.entity, addition);
    }
}

}  // namespace wendle
