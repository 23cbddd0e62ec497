// The base of the alliance-war stage panels: the header, the two cards, the cycle text and the defence editor.
#include "alliance/ui/war/AllianceWarStageCom.h"

#include <span>
#include <string>

#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/war/UIAllianceWarInfoCom.h"
#include "alliance/ui/war/UIAllianceWarStageInfoCom.h"
#include "battle/session/BattleMgr.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceWarRecords.gen.h"
#include "player/PlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

void AllianceWarStageCom::Awake() {
    _allianceWarMgr = AllianceWarMgr::Instance();
    UICommonBaseCom::Awake();
}

void AllianceWarStageCom::ShowHeader() {
    if (auto* header = _uiLink ? _uiLink->Get<UIAllianceWarStageInfoCom>("goStageInfo") : nullptr) {
        header->Show();
    }
}

void AllianceWarStageCom::ShowSelfCard() {
    if (auto* card = _uiLink ? _uiLink->Get<UIAllianceWarInfoCom>("goSelf") : nullptr) {
        card->Show(AllianceWarMgr::Instance()->GetSelfUnionInfo());
    }
}

void AllianceWarStageCom::ShowTargetCard() {
    if (auto* card = _uiLink ? _uiLink->Get<UIAllianceWarInfoCom>("goTarget") : nullptr) {
        card->Show(AllianceWarMgr::Instance()->GetTargetUnionInfo());
    }
}

void AllianceWarStageCom::ShowCycle() {
    if (auto* text = _uiLink ? _uiLink->Get<eng::Text>("txtCycle") : nullptr) {
        const text::FormatArg args[] = {text::FormatArg(AllianceWarMgr::Instance()->Cycle() + 1)};
        text->SetText(Localization::GetText("ui_alliance_war_56", std::span<const text::FormatArg>(args)));
    }
}

void AllianceWarStageCom::GoDefenceEditor() {
    BattleMgr::Instance()->SetCurPlayerDataType(static_cast<int32_t>(EPlayerDataType::PLAYER_DATA_GVG));
    CEventManager::FireEvent(EventSender(this), CEvent::GoBattleEditorMap());
}

void AllianceWarStageCom::Open(const char* name, bool wait) {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI(name, nullptr, wait);
    }
}

}  // namespace wendle
