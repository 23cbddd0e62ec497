// One hero cell of the dispatch tasks' hero choice.
#include "battle/campaign/ui/tasks/CampaignChooseHeroItem.h"

#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;
using Type = EHeroCampaignChooseType;

// Runs the press logic of one hero cell as a small state machine over _buttonType. SetInfo gives
// the cell its hero, its state and whether it may be chosen; a press then flips it between
// UnSelect and Selected and fires CEvent::SelectHero, while SetSelectHeroInfo lets the owner
// change the mark without an event. The cell keeps no list of chosen heroes:
// UICampaignTaskChooseHero listens for the event and toggles the hero in its own selection.
void RegisterFields(eng::UiTypeTable& table) { table.Register<CampaignChooseHeroItem>("CampaignChooseHeroItem", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// The type is shipped when the program starts; calling this keeps the widget linked into the program.
void CampaignChooseHeroItem::RegisterClass() {}

void CampaignChooseHeroItem::Awake() {
    eng::SceneObject& self = GameObject();
    _imgMask = self.FindChild("imgMask");
    _txtJinX = widget_show::ChildComponent<eng::Text>(self, "imgMask/txtJinX");
    _imgHeadIcon = widget_show::ChildComponent<eng::Image>(self, "imgHeadIcon");
    _imgLight = self.FindChild("imgLight");
    _textLv = widget_show::ChildComponent<eng::Text>(self, "textLv");
    _imgGou = self.FindChild("goMask");
    SetText(_txtJinX.get(), Localization::GetText("campaign_text_209"));
    // The head picture doubles as the button; one is added when the layout gave it none, so the
    // press listener has something to attach to.
    if (eng::SceneObject* head = self.FindChild("imgHeadIcon")) {
        _btn = head->GetComponent<eng::Button>();
        if (!_btn) {
            _btn = head->AddComponent<eng::Button>();
        }
        _btn->onClick.AddListener([this] { OnSelectHero(); });
    }
}

// Resets the state but leaves the marks as they are. SetInfo therefore has to come after the cell
// is made visible, or a PreSelect given earlier is lost.
void CampaignChooseHeroItem::OnEnable() { _buttonType = Type::UnSelect; }

void CampaignChooseHeroItem::IntiActive() {
    _buttonType = Type::UnSelect;
    SetShown(_imgMask.get(), false);
    SetShown(_imgGou.get(), false);
}

void CampaignChooseHeroItem::SetInfo(std::shared_ptr<HeroData> hero, bool isCanSelect, EHeroCampaignChooseType type) {
    IntiActive();
    _heroData = std::move(hero);
    _buttonType = type;
    _isCanSelect = isCanSelect;
    // Without a hero the level and picture keep their last content; the two marks below still
    // follow type.
    if (_heroData) {
        SetText(_textLv.get(), "Lv." + std::to_string(_heroData->Level()));
        ImageRefHelperExt::SetSpriteDynamic(_imgHeadIcon.get(), _heroData->SmallIcon(), _heroData->SmallIconPath());
    }
    SetShown(_imgGou.get(), type == Type::Selected);
    SetShown(_imgMask.get(), type == Type::PreSelect);
}

void CampaignChooseHeroItem::SetSelectHeroInfo(bool selected) {
    SetShown(_imgMask.get(), false);
    SetShown(_imgGou.get(), selected);
    _buttonType = selected ? Type::Selected : Type::UnSelect;
}

void CampaignChooseHeroItem::OnSelectHero() {
    SetShown(_imgGou.get(), false);
    SetShown(_imgMask.get(), false);
    switch (_buttonType) {
        case Type::PreSelect:
            return;
        case Type::Selected:
            _buttonType = Type::UnSelect;
            // Dropping sends the same event and flag as choosing: the dialog tells them apart by
            // whether its selection already holds the hero. The flag is true only from a slot's
            // cancel button, where the list cell has not yet updated itself.
            CEventManager::FireEvent(EventSender(this), CEvent::SelectHero(_heroData, false));
            return;
        case Type::UnSelect:
            // In the hero list this means a level below the task's minimum; the cell inside a slot
            // is given false by CampaignSelectHeroItem::SetInfo, so a press there also ends here
            // without an event.
            if (!_isCanSelect) {
                DialogsPort::Current()->ShowMessage(Localization::GetText("campaign_text_208"),
                                                    static_cast<int32_t>(EMessageTipsStyle::NORMAL));
                return;
            }
            SetShown(_imgGou.get(), true);
            _buttonType = Type::Selected;
            CEventManager::FireEvent(EventSender(this), CEvent::SelectHero(_heroData, false));
            return;
    }
}

}  // namespace wendle
