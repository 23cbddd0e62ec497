// The creep's reward tables.
#include "worldmap/ui/tiles/UISlgCreepAward.h"

#include <any>
#include <utility>

#include "activities/ActivityMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/ui/march/UISlgMonsterAwardNode.h"

namespace wendle {
namespace {

// Builds one stacked table per reward list of the creep handed over as the dialog's payload. Each
// enable runs SetInfo, which drops the old tables, writes the note and then picks the lists by the
// creep's kind. SetAwardInfo turns each list into a clone of the hidden template node and records
// it in _tables, so the order of those calls is the order of the tables. The constant config
// fetched in Awake supplies the drop limits and the hunting drop, and it has to be there before
// the first SetInfo for them to show.
constexpr const char* kAwardNode = "goAwardNode";  ///< the reward block

/// "title(got/limit)".
std::string Counted(const char* key, int64_t got, int64_t limit) {
    // The key gives the words and the counts follow without a space: 3 got of a limit of 10
    // appends "(3/10)". Nothing is clamped, so a count above the limit shows as it is.
    return Localization::GetText(key) + text::Format("({0}/{1})", got, limit);
}

/// Value `col` of row `row` of a constant table; 0 when missing.
int32_t Cell(const std::vector<std::vector<int32_t>>& table, size_t row, size_t col) {
    // The row is tested before the column, so an empty table is never indexed. A row of two values
    // asked for column 2 gives 0, which callers then use as a plain number.
    return row < table.size() && col < table[row].size() ? table[row][col] : 0;
}

float CountHeight(size_t count) { return static_cast<float>(count) * UISlgCreepAward::kRowHeight; }

}  // namespace

// The dialog's widgets, each named once: the note, the close button and the reward tables' node with its own rows.
const BindTable<UISlgCreepAward>& UISlgCreepAward::Bindings() {
    static const BindTable<UISlgCreepAward> table = [] {
        using U = UISlgCreepAward;
        // The template is bound under the same constant that LayoutHints uses. If the two names
        // differed, the hints would describe another node than the one SetAwardInfo clones.
        return BindTable<U>{Bind::Text("txtDes", &U::_txtDes), Bind::OnClick("btnClose", &U::Dispose),
                            Bind::Part(kAwardNode, &U::_goAwardNode)};
    }();
    return table;
}

// How the widgets are laid out: the reward block with its cell template.
const LayoutHintTable& UISlgCreepAward::LayoutHints() {
    static const LayoutHintTable hints = PartHints(UISlgMonsterAwardNode::Widgets(kAwardNode), kAwardNode);
    return hints;
}

void UISlgCreepAward::RegisterClass() {
    RegisterBoundWithHints<UISlgCreepAward, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgCreepAward::Awake() {
    CGameUI::Awake();
    _normalConfig = JCNormal::Instance();
}

void UISlgCreepAward::OnUIEnable() {
    CGameUI::OnUIEnable();
    SetInfo();
}

void UISlgCreepAward::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// Destroys the clones only. The template is never put in _tables, so it survives as the source of
// the next set. Without this step every enable would add its tables below those of the last one.
void UISlgCreepAward::ClearTables() {
    for (const Table& t : _tables) {
        if (t.node) {
            eng::Destroy(&t.node->GameObject());
        }
    }
    _tables.clear();
}

void UISlgCreepAward::SetInfo() {
    // The pointer form of any_cast gives null for an empty context or a payload of another type
    // instead of throwing. The payload must therefore hold exactly this shared_ptr type. On a
    // failed match or a null record the dialog keeps whatever it showed before.
    const auto* payload = uicontext ? std::any_cast<std::shared_ptr<SlgEnemyInfo>>(&uicontext->customContex) : nullptr;
    if (!payload || !*payload) {
        return;
    }
    _info = *payload;
    ClearTables();
    // The template stays hidden; only its clones are shown. It is hidden before the row check, so
    // a creep without a config row shows no tables at all.
    widget_show::SetShown(_goAwardNode.get(), false);
    const JCSlgMapEnemyData* row = _info->jCSlgMapEnemyData;
    if (!row) {
        return;
    }
    widget_show::SetText(_txtDes.get(), row->extraData ? Localization::GetText(row->extraData->des) : std::string());
    const JCNormalData* normal = _normalConfig ? &_normalConfig->normal : nullptr;
    // Full height of a list at 80 per reward: 3 rewards give 240. Some callers take half a row
    // off, which makes the same list 200 high.
    const auto count = [](const std::vector<JCItemData>& list) { return CountHeight(list.size()); };
    switch (_info->slgEnemyType) {
        case SlgEnemyType::SoloEnemy: {
            if (!row->main_reward.empty()) {
                SetAwardInfo(row->main_reward, row->main_reward_get_rate, Localization::GetText("slg_monster_04"),
                             count(row->main_reward) - kRowHeight / 2);
            }
            // Both levels are tested because the table may be empty or its first row may be. Only
            // then is the activity asked for, and the table appears just while that activity is
            // open.
            const bool drop = normal && !normal->slgHuntingDrop.empty() && !normal->slgHuntingDrop.front().empty();
            if (drop && ActivityMgr::Instance()->IsActivityOpen(kHuntingActivity)) {
                JCItemData item;
                item.type = 1;
                item.id = Cell(normal->slgHuntingDrop, 0, 0);
                item.number = 1;
                const auto props = JCManager::Instance()->GetConfig<JCProp>();
                // The drop table names only an item id, so the quality comes from the prop config.
                // With no such prop the item keeps its default quality and is still listed.
                if (const JCPropData* prop = props ? props->prop.Find(item.id) : nullptr) {
                    item.quality = prop->quality;
                }
                // Columns of row 0 are the item id, the limit and the rate. The rate is scaled by
                // 100 before it is passed on, so a configured 20 becomes 2000.
                const int32_t rate = Cell(normal->slgHuntingDrop, 0, 2) * 100;
                SetAwardInfo({item}, {rate},
                             Counted("slg_monster_05", SlgMapTileMgr::GetSlgMonsterDropLimit(item.id),
                                     Cell(normal->slgHuntingDrop, 0, 1)),
                             kHuntingHeight);
            }
            break;
        }
        case SlgEnemyType::ManyEnemy:
            if (!row->main_reward.empty()) {
                SetAwardInfo(row->main_reward, row->main_reward_get_rate, Localization::GetText("slg_monster_22"),
                             count(row->main_reward) - kRowHeight / 2);
            }
            // The limits for this list and the next come from column 0 of rows 0 and 1 of
            // slgMonsterDropNum. Without the config or the row the title ends in a limit of 0, but
            // the table is still shown.
            if (!row->main_special_reward.empty()) {
                SetAwardInfo(row->main_special_reward, row->special_reward_get_rate,
                             Counted("slg_monster_23", SlgMapTileMgr::GetSlgMonsterMainSpecialReward(),
                                     normal ? Cell(normal->slgMonsterDropNum, 0, 0) : 0),
                             count(row->main_special_reward));
            }
            if (!row->other_reward.empty()) {
                SetAwardInfo(row->other_reward, row->other_reward_get_rate,
                             Counted("slg_monster_24", SlgMapTileMgr::GetSlgMonsterOtherReward(),
                                     normal ? Cell(normal->slgMonsterDropNum, 1, 0) : 0),
                             count(row->other_reward));
            }
            break;
        case SlgEnemyType::ActivityEnemy:
            if (!row->main_reward.empty()) {
                SetAwardInfo(row->main_reward, row->main_reward_get_rate, Localization::GetText("slg_monster_04"),
                             count(row->main_reward));
            }
            break;
        default:
            break;  // a kind outside the three has no tables
    }
}

void UISlgCreepAward::SetAwardInfo(const std::vector<JCItemData>& rewards, const std::vector<int>& rates,
                                   const std::string& title, float height) {
    UISlgMonsterAwardNode* tmpl = _goAwardNode.get();
    if (!tmpl) {
        return;
    }
    // The clone goes under the template's own parent, so it becomes a sibling of the template and
    // of the earlier tables.
    eng::SceneObject* above = tmpl->GameObject().parent();
    auto* node = eng::Instantiate(*tmpl, above ? &above->transform() : nullptr);
    if (!node) {
        return;
    }
    // SetInfo has switched the template off, and the clone is switched on here so that it shows
    // whatever state it was copied in.
    node->GameObject().SetActive(true);
    if (auto* rect = node->GameObject().GetComponent<eng::RectTransform>()) {
        // Only the height changes; the width stays as the layout gave it.
        rect->SetSizeDelta({rect->sizeDelta().x, height});
    }
    node->SetInfo(rewards, rates, title);
    _tables.push_back({title, height, eng::Ref<UISlgMonsterAwardNode>(node)});
}

}  // namespace wendle
