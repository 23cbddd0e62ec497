// The energy-gated fight button of the campaign plays.
#include "battle/campaign/ui/energy/UICampaignBtnFightByEnergy.h"

#include <utility>

#include "app/ports/DialogsPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICampaignBtnFightByEnergy;
using widget_show::SetShown;
using widget_show::SetText;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignBtnFightByEnergy",
                      {MemberComponentRef<eng::Text, &T::_textCost>("_textCost", "Text"),
                       MemberComponentRef<eng::Text, &T::_btnText>("_btnText", "Text"),
                       MemberComponentRef<eng::Text, &T::_btnText2>("_btnText2", "Text"),
                       MemberComponentRef<GrayGraphics, &T::_grayFight>("_grayFight", "GrayGraphics"),
                       MemberComponentRef<eng::Button, &T::_btnDispatch>("_btnDispatch", "Button")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Having no current campaign counts as 0 energy, so any positive cost is then short.
int32_t CurrentEnergy() {
    const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
    return campaign ? campaign->Energy() : 0;
}

/// The holder of the cost text: its parent, or the text itself at the root.
eng::SceneObject* CostHolder(eng::Text* cost) {
    if (!cost) {
        return nullptr;
    }
    // Toggling the parent hides whatever else sits beside the cost text along with it.
    eng::SceneObject* parent = cost->GameObject().parent();
    return parent ? parent : &cost->GameObject();
}

}  // namespace

// The fields are shipped when the program starts; calling this keeps the widget linked into the program.
void UICampaignBtnFightByEnergy::RegisterClass() {}

void UICampaignBtnFightByEnergy::OnEnable() {
    // Dropping earlier handlers first keeps one registration per object however often it is
    // enabled.
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CEvent::CampaignUpdateEnergy>(
        this, [this](const EventSender&, const CEvent::CampaignUpdateEnergy&) { UpdateState(); });
}

// The handler captures this object, so it must not stay registered once the button is disabled.
// Energy changes in the meantime do not recolour the cost.
void UICampaignBtnFightByEnergy::OnDisable() { CEventManager::UnregEventHandler(this); }

void UICampaignBtnFightByEnergy::SetInfo(int32_t energy, std::function<void()> clickAction, const std::string& btntxt) {
    _clickAction = std::move(clickAction);
    _needEnergy = energy;
    // A cost of 5 shows the holder and _btnText, a cost of 0 only _btnText2. Both labels get the
    // same text, so the choice between them affects the look alone.
    SetShown(CostHolder(_textCost.get()), energy > 0);
    SetShown(_btnText.get(), energy > 0);
    SetShown(_btnText2.get(), energy < 1);
    SetText(_textCost.get(), std::to_string(energy));
    SetText(_btnText.get(), btntxt);
    SetText(_btnText2.get(), btntxt);
    if (eng::Button* b = _btnDispatch.get()) {
        // SetInfo may run again on the same button; without this, each call would add a listener
        // and one click would start the action several times.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnBtnClick(); });
    }
    UpdateState();
}

void UICampaignBtnFightByEnergy::UpdateState() {
    if (eng::Text* cost = _textCost.get()) {
        // Exactly enough counts as covered: for a cost of 10, energy 10 is white and 9 is red.
        cost->SetColor(CurrentEnergy() >= _needEnergy ? eng::Color(1, 1, 1, 1) : eng::Color(1, 0, 0, 1));
    }
}

void UICampaignBtnFightByEnergy::SetGray(bool isGray) {
    if (GrayGraphics* gray = _grayFight.get()) {
        gray->SetGray(isGray);
    }
    UpdateState();
}

void UICampaignBtnFightByEnergy::OnBtnClick() {
    // The energy is read anew at the click, so the decision does not rest on the last colour. A
    // cost of 0 skips the check and works even without a current campaign.
    if (_needEnergy > 0 && CurrentEnergy() < _needEnergy) {
        DialogsPort::Current()->OpenUI("UICampaignBuyEnergy", nullptr, false);
        return;
    }
    // An empty action makes the click do nothing. Nothing is deducted here; spending the energy is
    // left to whatever the action triggers.
    if (_clickAction) {
        _clickAction();
    }
}

}  // namespace wendle
