// The teams of a march.
#include "worldmap/ui/warroom/UISlgTeamListInfo.h"

#include <any>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "worldmap/ui/warroom/SlgGoTeamInfoCell.h"

namespace wendle {

void UISlgTeamListInfo::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> widgets{{"btnClose", K::Btn, {}}, {"goTeamList", K::Go, {}}};
    for (eng::WidgetRow& w : SlgGoTeamInfoCell::Widgets("goTeamList/goTeamInfoCell")) {
        widgets.push_back(std::move(w));
    }
    DialogRegistry::Register<UISlgTeamListInfo, CGameUI>(kResKey, true, std::move(widgets));
}

void UISlgTeamListInfo::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _goTeamInfoCell = link->Get("goTeamInfoCell");
    link->AddClickEvent("btnClose", [this] { OnClickClose(); });
}

void UISlgTeamListInfo::OnUIEnable() {
    CGameUI::OnUIEnable();
    _teamList = nullptr;
    if (uicontext && uicontext->customContex.has_value()) {
        const std::any& ctx = uicontext->customContex;
        if (const auto* list = std::any_cast<TeamList>(&ctx)) {
            _teamList = std::make_shared<const TeamList>(*list);
        } else if (const auto* shared = std::any_cast<std::shared_ptr<const TeamList>>(&ctx)) {
            _teamList = *shared;
        } else if (const auto* mutableShared = std::any_cast<std::shared_ptr<TeamList>>(&ctx)) {
            _teamList = *mutableShared;
        } else {
            eng::Logger::Write(eng::LogType::Error, "UISlgTeamListInfo: the context is not a team list; no row shown");
        }
    }
    SetInfo();
}

void UISlgTeamListInfo::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgTeamListInfo::SetInfo() {
    const TeamList none;
    SlgGoTeamInfoCell::FillRows(rows_, _goTeamInfoCell.get(), _teamList ? *_teamList : none, teams_,
                                [](const SoldierTeamData&) { return false; });
}

void UISlgTeamListInfo::OnClickClose() { Dispose(); }

}  // namespace wendle
