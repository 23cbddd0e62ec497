// The alliance-war hub's panel of the end of the activity: the cycle rows.
#include "alliance/ui/war/UIAllianceWarStageActivityEndCom.h"

#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/war/UIAllianceWarUnoionLogItem.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Shows the campaign results, pairing the own alliance's result with its rival's for each cycle.
// Showing the panel fills the header and own card and requests the log; the rows follow only when
// the log event arrives. OnEndLog then indexes the results by cycle and fills rows that are kept
// and reused by position. The index stores positions in the kept result list, so the two must
// always be replaced together.
constexpr const char* kRow = "goLogItem";      ///< the cycle row template
constexpr const char* kContent = "goContent";  ///< where the cycle rows go

}  // namespace

const BindTable<UIAllianceWarStageActivityEndCom>& UIAllianceWarStageActivityEndCom::Bindings() {
    static const BindTable<UIAllianceWarStageActivityEndCom> table = [] {
        using P = UIAllianceWarStageActivityEndCom;
        using K = eng::WidgetKind;
        return BindTable<P>{HeaderRow(),
                            SelfCardRow(),
                            Bind::Widget(eng::WidgetRow{kRow, K::Registered,
                                                        std::string(eng::SimpleTypeName<UIAllianceWarUnoionLogItem>())},
                                         &P::_goLogItem),
                            Bind::Widget(eng::WidgetRow{kContent, K::Go, {}}, &P::_goContent),
                            Bind::OnClick("btnBattleLog", &P::OnClickBattleLog),
                            Bind::OnClick("btnReward", &P::OnClickReward),
                            MemberRow()};
    }();
    return table;
}

// How the widgets are laid out: the cycle row template is saved hidden, and the rows copied into their parent stand one
// below the other.
const LayoutHintTable& UIAllianceWarStageActivityEndCom::LayoutHints() {
    static const LayoutHintTable hints = {HiddenHint(kRow), HintWithParts(kContent, {"VerticalLayoutGroup"})};
    return hints;
}

std::vector<eng::WidgetRow> UIAllianceWarStageActivityEndCom::Widgets(const std::string& path) {
    constexpr std::string_view type = eng::SimpleTypeName<UIAllianceWarStageActivityEndCom>();
    // The layout rows come from the same binding table that OnAwake binds with, so the names agree
    // on both sides.
    return PanelRows(path, type, PartLayoutRows(type, Bindings(), LayoutHints()));
}

void UIAllianceWarStageActivityEndCom::OnAwake() {
    // Without a link the template and content fields stay empty, and OnEndLog then makes no row
    // objects.
    if (_uiLink) {
        BindWidgets(Bindings(), *this, *_uiLink);
    }
}

void UIAllianceWarStageActivityEndCom::RegisterEvent() {
    CEventManager::RegEventHandler<CEvent::AllianceWarEndLog>(
        this, [this](const EventSender&, const CEvent::AllianceWarEndLog& e) { OnEndLog(e); });
}

void UIAllianceWarStageActivityEndCom::OnShow() {
    ShowHeader();
    ShowSelfCard();
    // Only sends the request: rows of an earlier log stay as they are until the answer arrives as
    // an event.
    _allianceWarMgr->ReqEndLog();
}

void UIAllianceWarStageActivityEndCom::OnEndLog(const CEvent::AllianceWarEndLog& e) {
    // The list of pointers is copied into the panel, since the positions stored below refer to it
    // after the event is over. An event without a list counts as empty and hides every row.
    _allResults = e.campaignResult ? *e.campaignResult : ResultList{};
    _showData.clear();
    const int64_t own = AllianceMgr::Instance()->GetAllianceID();
    for (size_t i = 0; i < _allResults.size(); ++i) {
        const auto& result = _allResults[i];
        // Null entries are skipped but still count as positions, so i remains valid in the full
        // list.
        if (!result) {
            continue;
        }
        // Only a cycle's first result inserts the (-1, -1) pair; later ones find it and fill their
        // own half. Own and rival results of cycle 3 at positions 0 and 1, then an own result of
        // cycle 4 at 2, give 3: (0, 1) and 4: (2, -1). A repeated result for the same side
        // replaces the earlier position.
        auto [at, added] = _showData.try_emplace(result->campaignCycle, -1, -1);
        (void)added;
        (result->unionId == own ? at->second.first : at->second.second) = static_cast<int32_t>(i);
    }
    for (const auto& row : _listItem) {
        if (row) {
            row->GameObject().SetActive(false);
        }
    }
    eng::SceneObject* temp = _goLogItem.get();
    eng::SceneObject* content = _goContent.get();
    size_t k = 0;
    // The map is sorted by cycle, so the bound keeps the lowest cycle numbers.
    for (const auto& [cycle, positions] : cycles_.First(_showData)) {
        if (k >= _listItem.size()) {
            eng::SceneObject* copy = temp && content ? eng::Instantiate(*temp, &content->transform()) : nullptr;
            // An entry is added even when no copy could be made. This keeps _listItem in step with
            // k, so the index below is always valid; the null row is skipped.
            _listItem.emplace_back(copy ? copy->GetComponent<UIAllianceWarUnoionLogItem>() : nullptr);
        }
        UIAllianceWarUnoionLogItem* row = _listItem[k].get();
        ++k;
        // A cycle with only a rival result, such as (-1, 1), has used up its row position by now,
        // but that row stays hidden.
        if (!row || positions.first < 0) {
            continue;
        }
        row->GameObject().SetActive(true);
        // Never null, because only non-null results were given positions. The rival's may be
        // missing and is then passed as null.
        const auto& self = _allResults[static_cast<size_t>(positions.first)];
        const auto target = positions.second >= 0 ? _allResults[static_cast<size_t>(positions.second)] : nullptr;
        row->Show(self, target);
    }
    if (content) {
        // Runs once after the loop, when every row has its final visibility and content.
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content->GetComponent<eng::RectTransform>());
    }
}

}  // namespace wendle
