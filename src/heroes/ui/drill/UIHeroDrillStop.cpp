// The confirmation of taking a hero out of its training slot.
#include "heroes/ui/drill/UIHeroDrillStop.h"

#include <string>

#include "app/ports/DialogsPort.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

constexpr int64_t kBreakLevel = 200;     ///< where the break-through levels start
constexpr int32_t kLevelBreakGroup = 1;  ///< the hero level break rows

}  // namespace

void UIHeroDrillStop::RegisterClass() {
    using K = eng::WidgetKind;
    eng::WidgetSpec star{"goStars/imgStar", K::Img, {}};
    star.inactive = true;
    DialogRegistry::Register<UIHeroDrillStop, CGameUI>(kResKey, true,
                                                       {{"imgHeroIcon", K::Img, {}},
                                                        {"imgHeroType", K::Img, {}},
                                                        {"txtHeroLv1", K::Txt, {}},
                                                        {"txtHeroLv2", K::Txt, {}},
                                                        {"txtTimer", K::Txt, {}},
                                                        {"goStars", K::Go, {}},
                                                        star,
                                                        {"btnClose", K::Btn, {}},
                                                        {"btnCancel", K::Btn, {}},
                                                        {"btnConfirm", K::Btn, {}}});
}

void UIHeroDrillStop::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _imgHeroIcon = link->Get<eng::Image>("imgHeroIcon");
    _imgHeroType = link->Get<eng::Image>("imgHeroType");
    _txtHeroLv1 = link->Get<eng::Text>("txtHeroLv1");
    _txtHeroLv2 = link->Get<eng::Text>("txtHeroLv2");
    _txtTimer = link->Get<eng::Text>("txtTimer");
    _goStars = link->Get("goStars");
    _imgStar = link->Get<eng::Image>("imgStar");
    for (const char* close : {"btnClose", "btnCancel"}) {
        link->AddClickEvent(close, [this] { Close(); });
    }
    link->AddClickEvent("btnConfirm", [this] { OnClickConfirm(); });
}

void UIHeroDrillStop::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroTrainingSuccess>(
        [this](const EventSender&, const CEvent::HeroTrainingSuccess&) { OnHeroTrainingSuccess(); });
    if (InitConfig()) {
        InitUI();
    }
}

void UIHeroDrillStop::OnUIDisable() { CEventManager::UnregEventHandler(this); }

bool UIHeroDrillStop::InitConfig() {
    _config = HeroMgr::Instance()->GetDrillFromSlot(HeroMgr::Instance()->ClickingSlot());
    if (!_config) {
        DebugLogger::LogError("UIHeroDrillStop: no record for slot " +
                              std::to_string(HeroMgr::Instance()->ClickingSlot()));
        Close();
        return false;
    }
    return true;
}

void UIHeroDrillStop::ClearList() {
    for (const eng::Ref<eng::SceneObject>& star : _starsList) {
        if (star) {
            eng::Destroy(star.get());
        }
    }
    _starsList.clear();
}

void UIHeroDrillStop::InitUI() {
    _bagItemData = std::make_shared<UIHeroBagItemData>(_config->hero_id, true);
    ClearList();
    ImageRefHelperExt::SetSpriteDynamic(_imgHeroIcon.get(), _bagItemData->GetIconName(), _bagItemData->GetIconPath());
    const std::shared_ptr<HeroData> hero = _bagItemData->GetHeroData();
    if (!hero) {
        return;
    }
    const std::string& typeIcon = hero->TypeIcon();
    SetShown(_imgHeroType.get(), !typeIcon.empty());
    if (!typeIcon.empty()) {
        ImageRefHelperExt::SetSpriteDynamic(_imgHeroType.get(), typeIcon, std::string(HeroData::TypeIconRoot));
    }
    std::string level = hero->GetLevelText(true);
    if (hero->Level() > kBreakLevel) {
        if (const auto row = HeroMgr::Instance()->GetBreakConfigFromLevel(hero->Level(), kLevelBreakGroup)) {
            level = row->BreakName();
        }
    }
    SetText(_txtHeroLv1.get(), level);
    SetText(_txtHeroLv2.get(), text::Format("Lv.{0}", hero->OriginalLevel()));
    if (_imgStar) {
        eng::Transform* parent = _goStars ? &_goStars->transform() : nullptr;
        for (int32_t i = 0; i < hero->Star(); ++i) {
            eng::SceneObject* star = eng::Instantiate(_imgStar->GameObject(), parent);
            SetShown(star, true);
            _starsList.emplace_back(star);
        }
    }
    const auto normal = JCNormal::Instance();
    SetText(_txtTimer.get(), Utility::ToDHM(normal ? normal->normal.heroTrainingSeatCD : 0));
}

void UIHeroDrillStop::OnClickConfirm() {
    if (_config) {
        HeroMgr::Instance()->ReqHeroTraining(_config->hero_id);
    }
}

void UIHeroDrillStop::OnHeroTrainingSuccess() {
    CloseAbsolute();
    DialogsPort::Current()->OpenUI(kDrillDialog, nullptr, true);
}

}  // namespace wendle
