// The registration of the hero screens' dialogs and cells.
#include "heroes/ui/HeroDialogs.h"

#include "heroes/ui/altar/UIHeroAltarDialog.h"
#include "heroes/ui/arena/UIHeroBattle.h"
#include "heroes/ui/arena/UINewHeroBattle.h"
#include "heroes/ui/attributes/UIHeroAttrCom.h"
#include "heroes/ui/attributes/UIHeroAttrCom2.h"
#include "heroes/ui/attributes/UIHeroAttrItem.h"
#include "heroes/ui/attributes/UIHeroUpAttrItem.h"
#include "heroes/ui/breakthrough/UIHeroBreakDialog.h"
#include "heroes/ui/breakthrough/UIHeroBreakItem.h"
#include "heroes/ui/cards/UIHeroCard.h"
#include "heroes/ui/cards/UIHeroCardUpgrade.h"
#include "heroes/ui/catalogue/UIHeroBook.h"
#include "heroes/ui/catalogue/UIHeroBookDetails.h"
#include "heroes/ui/catalogue/UIHeroLotInfo.h"
#include "heroes/ui/catalogue/UIHeroTalentBook.h"
#include "heroes/ui/catalogue/UIHeroTalentBookItem.h"
#include "heroes/ui/catalogue/UIHeroTalentBookRowItems.h"
#include "heroes/ui/cells/UIHeroAltarItem.h"
#include "heroes/ui/cells/UIHeroBagItem.h"
#include "heroes/ui/cells/UIHeroBagItem2.h"
#include "heroes/ui/cells/UIHeroItemPreview.h"
#include "heroes/ui/cells/UIHeroPedestalItem.h"
#include "heroes/ui/details/UIHeroDetails.h"
#include "heroes/ui/details/UIHeroDetailsOther.h"
#include "heroes/ui/drill/UIHeroDrillChoice.h"
#include "heroes/ui/drill/UIHeroDrillDetail.h"
#include "heroes/ui/drill/UIHeroDrillDialog.h"
#include "heroes/ui/drill/UIHeroDrillSmallItem.h"
#include "heroes/ui/drill/UIHeroDrillStop.h"
#include "heroes/ui/drill/UIHeroRelive.h"
#include "heroes/ui/drill/UIHeroResetDialog.h"
#include "heroes/ui/drill/UIHeroSlotClear.h"
#include "heroes/ui/drill/UIHeroSlotUnlock.h"
#include "heroes/ui/eat/UIHeroEatItem.h"
#include "heroes/ui/eat/UIHeroEatSelectCom.h"
#include "heroes/ui/eat/UIHeroExpPropItem.h"
#include "heroes/ui/effects/RepeatingEffect.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "heroes/ui/equipment/HeroSpecialEquipItem.h"
#include "heroes/ui/equipment/UIHeroEquip.h"
#include "heroes/ui/equipment/UIHeroEquipCompare.h"
#include "heroes/ui/equipment/UIHeroEquipForge.h"
#include "heroes/ui/equipment/UIHeroEquipPreview.h"
#include "heroes/ui/equipment/UIHeroEquipSpecial.h"
#include "heroes/ui/equipment/UIHeroEquipSpecialAttrItem.h"
#include "heroes/ui/equipment/UIHeroEquipSpecialSkillItem.h"
#include "heroes/ui/equipment/UIHeroEquipStrengthen.h"
#include "heroes/ui/equipment/UIHeroEquipStrengthenItem.h"
#include "heroes/ui/equipment/UIHeroEquipStrengthenPart.h"
#include "heroes/ui/equipment/UIHeroEquipSuitChoice.h"
#include "heroes/ui/equipment/UIHeroStrengthenView.h"
#include "heroes/ui/exchange/UIHeroExchangeDialog.h"
#include "heroes/ui/exchange/UIHeroExchangeItem.h"
#include "heroes/ui/fragments/UIHeroFragmentDetails.h"
#include "heroes/ui/fragments/UIHeroFragmentDetails2.h"
#include "heroes/ui/levelup/UIHeroLevelUp.h"
#include "heroes/ui/medals/UIMedal.h"
#include "heroes/ui/medals/UIMedalActive.h"
#include "heroes/ui/medals/UIMedalAttr.h"
#include "heroes/ui/medals/UIMedalDraw.h"
#include "heroes/ui/medals/UIMedalDrawCom.h"
#include "heroes/ui/medals/UIMedalItem.h"
#include "heroes/ui/medals/UIMedalUp.h"
#include "heroes/ui/panels/UIHeroBookTalent.h"
#include "heroes/ui/panels/UIHeroDetailMedalCom.h"
#include "heroes/ui/panels/UIHeroDetailSkillCom.h"
#include "heroes/ui/panels/UIHeroDetailTalentCom.h"
#include "heroes/ui/panels/UIHeroPieceMedal.h"
#include "heroes/ui/panels/UIHeroPieceSkill.h"
#include "heroes/ui/panels/UIHeroPieceTalent.h"
#include "heroes/ui/panels/UIHeroTalentCom.h"
#include "heroes/ui/pedestal/UIHeroPedestal.h"
#include "heroes/ui/preview/UIHeroPreview.h"
#include "heroes/ui/rankup/UIHeroRankUp.h"
#include "heroes/ui/rankup/UIHeroRankUpBreak.h"
#include "heroes/ui/recruit/UIHeroChoiceDialog.h"
#include "heroes/ui/recruit/UIHeroLotBase.h"
#include "heroes/ui/recruit/UIHeroLotHonor.h"
#include "heroes/ui/recruit/UIHeroLotLimit.h"
#include "heroes/ui/recruit/UIHeroLotNormal.h"
#include "heroes/ui/recruit/UIHeroLotSelect.h"
#include "heroes/ui/recruit/UIHeroLotteryDialog.h"
#include "heroes/ui/recruit/UIHeroRecruitDialog.h"
#include "heroes/ui/skillup/UIHeroSkillUp.h"
#include "heroes/ui/talent/UIHeroTalent.h"
#include "heroes/ui/talent/UIHeroTalentCostChoice.h"
#include "heroes/ui/talent/UIHeroTalentReload.h"

namespace wendle {

void RegisterHeroDialogs() {
    // Each screen family adds its classes' RegisterClass() calls here, in a block of its own.

    // The portrait cells.
    UIHeroBagItem::RegisterClass();
    UIHeroBagItem2::RegisterClass();
    UIHeroItemPreview::RegisterClass();
    UIHeroPedestalItem::RegisterClass();
    UIHeroAltarItem::RegisterClass();
    // The consumable selection and the experience item rows.
    UIHeroEatItem::RegisterClass();
    UIHeroEatSelectCom::RegisterClass();
    UIHeroExpPropItem::RegisterClass();
    // The hero roster and its lines.
    UIHeroAltarDialog::RegisterClass();
    // The layouts' blinking effect.
    RepeatingEffect::RegisterClass();
    // The hero details: attribute widgets, panels, the details dialogs, the break-through and the equipment cells.
    UIHeroAttrItem::RegisterClass();
    UIHeroAttrCom::RegisterClass();
    UIHeroAttrCom2::RegisterClass();
    UIHeroUpAttrItem::RegisterClass();
    UIHeroTalentCom::RegisterClass();
    UIHeroDetailSkillCom::RegisterClass();
    UIHeroDetailTalentCom::RegisterClass();
    UIHeroBookTalent::RegisterClass();
    UIHeroDetailMedalCom::RegisterClass();
    UIHeroPieceSkill::RegisterClass();
    UIHeroPieceMedal::RegisterClass();
    UIHeroPieceTalent::RegisterClass();
    HeroEquipItem::RegisterClass();
    HeroSpecialEquipItem::RegisterClass();
    UIHeroDetails::RegisterClass();
    UIHeroDetailsOther::RegisterClass();
    UIHeroBreakItem::RegisterClass();
    UIHeroBreakDialog::RegisterClass();
    // The recruitment pages and the hero choice.
    UIHeroLotBase::RegisterClass();
    UIHeroLotNormal::RegisterClass();
    UIHeroLotHonor::RegisterClass();
    UIHeroLotLimit::RegisterClass();
    UIHeroLotSelect::RegisterClass();
    UIHeroChoiceDialog::RegisterClass();
    // The hero exchange's cards.
    UIHeroExchangeItem::RegisterClass();

    // The hero cards, their cells and the card upgrade.
    UIHeroCard::RegisterClass();
    UIHeroCardUpgrade::RegisterClass();

    // The hero preview.
    UIHeroPreview::RegisterClass();

    // The hero development dialogs.
    UIHeroLevelUp::RegisterClass();
    UIHeroRankUp::RegisterClass();
    UIHeroRankUpBreak::RegisterClass();
    UIHeroSkillUp::RegisterClass();

    // The hero catalogues: the hero book, the book details, the pool information and the talent-book rows.
    UIHeroBook::RegisterClass();
    UIHeroBookDetails::RegisterClass();
    UIHeroLotInfo::RegisterClass();
    UIHeroTalentBookItem::RegisterClass();
    UIHeroTalentBookRowItems::RegisterClass();
    UIHeroTalentBook::RegisterClass();

    // The equipment dialog, its rows, the comparison, the forge preview, the suit choice, strengthening, the
    // exclusive piece and the workshop with its forge and dismantle tabs.
    UIHeroEquip::RegisterClass();
    UIHeroEquipStrengthenItem::RegisterClass();
    UIHeroEquipStrengthenPart::RegisterClass();
    UIHeroEquipSpecialAttrItem::RegisterClass();
    UIHeroEquipSpecialSkillItem::RegisterClass();
    UIHeroEquipCompare::RegisterClass();
    UIHeroEquipPreview::RegisterClass();
    UIHeroEquipSuitChoice::RegisterClass();
    UIHeroEquipStrengthen::RegisterClass();
    UIHeroStrengthenView::RegisterClass();
    UIHeroEquipSpecial::RegisterClass();
    UIHeroEquipForge::RegisterClass();

    // The hero training: the slot widget, the hero choice, the slot details, the hub and the stop, clearing and
    // unlocking a slot, the experience reset and the revive.
    UIHeroDrillSmallItem::RegisterClass();
    UIHeroDrillChoice::RegisterClass();
    UIHeroDrillDetail::RegisterClass();
    UIHeroDrillDialog::RegisterClass();
    UIHeroDrillStop::RegisterClass();
    UIHeroSlotClear::RegisterClass();
    UIHeroSlotUnlock::RegisterClass();
    UIHeroResetDialog::RegisterClass();
    UIHeroRelive::RegisterClass();

    // The talent reroll: its cost choice, the reroll itself and the pending rolled talent.
    UIHeroTalentCostChoice::RegisterClass();
    UIHeroTalent::RegisterClass();
    UIHeroTalentReload::RegisterClass();

    // The hero arena and its opponent rows.
    UIHeroBattle::RegisterClass();

    // The hero pedestal, the hero exchange shop and the fragment cards.
    UIHeroPedestal::RegisterClass();
    UIHeroExchangeDialog::RegisterClass();
    UIHeroFragmentDetails::RegisterClass();
    UIHeroFragmentDetails2::RegisterClass();
    // The medal screens: the medal cell, the attribute summary, the draw with its panels, the activation, the
    // upgrade and the medal list.
    UIMedalItem::RegisterClass();
    UIMedalAttr::RegisterClass();
    UIMedalDrawCom::RegisterClass();
    UIMedalDraw::RegisterClass();
    UIMedalActive::RegisterClass();
    UIMedalUp::RegisterClass();
    UIMedal::RegisterClass();
    // The recruitment frame, the hero lottery with its pedestals, and the hero arena screen.
    UIHeroRecruitDialog::RegisterClass();
    UIHeroLotteryDialog::RegisterClass();
    UINewHeroBattle::RegisterClass();
}

}  // namespace wendle
