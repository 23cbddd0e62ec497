// The activity panel of a sea-map player marker: the player's cross-server activity score.
#include "battle/ui/seamap/SeaPlayerInfoCom.h"

#include <string>

#include "activities/ActivityMgr.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"
#include "player/SelfPlayerInfo.h"

namespace wendle {
namespace {

using T = SeaPlayerInfoCom;

// Swaps a marker's plain name label for a panel with the name and activity score when the player
// qualifies. Show stores the label, falls back to the plain state, then runs its checks; only a
// record that passes them all turns the panel on, fills the texts and fits the width. SetState
// keeps label and panel opposite, so the label must be stored before it runs.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("SeaPlayerInfoCom",
                      {MemberComponentRef<eng::Text, &T::_txtPlayerName>("_txtPlayerName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtUnionName>("_txtUnionName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtActivityScore>("_txtActivityScore", "Text")});
}

// Initialising this constant hands RegisterType to the type table during static initialisation;
// nothing reads the value itself.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void SeaPlayerInfoCom::Awake() { _rectTransform = GameObject().GetComponent<eng::RectTransform>(); }

void SeaPlayerInfoCom::SetState(bool isShow) {
    GameObject().SetActive(isShow);
    if (_txtBaseName) {
        _txtBaseName->GameObject().SetActive(!isShow);
    }
}

void SeaPlayerInfoCom::Show(const SeaUnitInfoData& data, eng::Text* txtBaseName) {
    _txtBaseName = txtBaseName;
    // Resetting first means each early return below leaves the plain name visible, even if an
    // earlier call had shown the panel.
    SetState(false);
    const CJsonPlayerBattle* record = data.JsonData.get();
    if (data._infoType != PlayerInfoDefine::PLayerList || !record) {
        return;
    }
    ActivityMgr* activities = ActivityMgr::Instance();
    const JCActivityData* config = activities->GetConfigFromType(kSSPVP);
    if (!config) {
        return;
    }
    // Set even when the next check keeps the panel hidden, whereas _data changes only once it is
    // shown.
    _activityData = *config;
    const int64_t id = config->id;
    if (SelfPlayerInfo::Instance()->IsSelfWithPlayerID(record->playerId) || !activities->IsActivityOpen(id) ||
        activities->IsShowTime(id) || activities->IsPreShowTime(id)) {
        return;
    }
    SetState(true);
    _data = data;
    if (_txtPlayerName && _txtBaseName) {
        _txtPlayerName->SetText(_txtBaseName->text());
        auto* nameRect = _txtPlayerName->GameObject().GetComponent<eng::RectTransform>();
        // The layout is rebuilt with the new text before its preferred width sizes the panel; the
        // height stays as it was.
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(nameRect);
        if (_rectTransform) {
            _rectTransform->SetSizeDelta({_txtPlayerName->PreferredWidth(), _rectTransform->sizeDelta().y});
        }
    }
    if (_rectTransform) {
        _rectTransform->SetAnchoredPosition({0, _rectTransform->AnchoredPosition().y});
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(_rectTransform.get());
    }
    if (_txtUnionName) {
        // Hides the text's whole parent row, not just the text.
        if (eng::SceneObject* row = _txtUnionName->GameObject().parent()) {
            row->SetActive(false);
        }
    }
    if (_txtActivityScore) {
        _txtActivityScore->SetText(std::to_string(record->points));
    }
}

}  // namespace wendle
