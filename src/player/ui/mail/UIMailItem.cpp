// One mail row of the mail dialog: its layout fields, its content, its reward icons, its claim and its link.
#include "player/ui/mail/UIMailItem.h"

#include <any>
#include <string>
#include <utility>

#include "alliance/MailMgr.h"
#include "config/items/JCItemData.gen.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "guide/FunctionMgr.h"
#include "net/records/ChatRecords.gen.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using T = UIMailItem;

// Shows one mail in a row and handles its claim and its link. SetShowData either swaps in fresh
// data for the same mail and updates only the claim state, or refills the whole row, which also
// rebuilds the reward icons. A claim only sends a request from here; OnMailGet is the separate
// step that presents the rewards and sends the icons flying. Both the refill and the flight work
// on the same icon list, which grows as needed and is reused between mails.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIMailItem", {
                                        MemberComponentRef<eng::Text, &T::txtContent>("txtContent", "Text"),
                                        MemberComponentRef<eng::Text, &T::txtAwdContent>("txtAwdContent", "Text"),
                                        MemberComponentRef<eng::Text, &T::txtDay>("txtDay", "Text"),
                                        MemberComponentRef<eng::Text, &T::txtRemainTime>("txtRemainTime", "Text"),
                                        MemberObjectRef<&T::goAwardContainer>("goAwardContainer"),
                                        MemberObjectRef<&T::goGot>("goGot"),
                                        MemberComponentRef<eng::Button, &T::btnGet>("btnGet", "Button"),
                                        MemberObjectRef<&T::rewardContent>("rewardContent"),
                                        MemberComponentRef<UIPropItem, &T::rewardItem>("rewardItem", "UIPropItem"),
                                        MemberObjectRef<&T::goSkip>("goSkip"),
                                        MemberComponentRef<eng::Text, &T::txtSkip>("txtSkip", "Text"),
                                    });
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

}  // namespace

// Connects the two buttons and hides the icon template. A widget absent from the layout is
// skipped, so the rest of the row still works.
void UIMailItem::Awake() {
    if (eng::Button* get = btnGet.get()) {
        const eng::Delegate<void()> claim(this, &UIMailItem::OnClickGetReward);
        // Removing the same delegate before adding it keeps one claim per press, even if it was
        // already connected.
        get->onClick.RemoveListener(claim);
        get->onClick.AddListener(claim);
    }
    if (eng::Text* skip = txtSkip.get()) {
        if (auto* button = skip->GameObject().GetComponent<eng::Button>()) {
            // Unlike the claim button, this drops every runtime listener on the link button, not
            // just the row's own.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(eng::Delegate<void()>(this, &UIMailItem::OnClickSkip));
        }
    }
    SetShown(rewardItem, false);
}

void UIMailItem::SetShowData(std::shared_ptr<CJsonMail> data) {
    // With the same id, texts and icons stay as drawn, so changed text or rewards under an
    // unchanged id do not appear; only the claim button and the taken mark follow the new data.
    if (mail && data && mail->id == data->id) {
        mail = std::move(data);
        RefreshState();
        return;
    }
    mail = std::move(data);
    RefreshContent();
}

void UIMailItem::RefreshContent() {
    if (!mail) {
        return;
    }
    SetText(txtContent.get(), mail->Content());
    SetText(txtDay.get(), Utility::UtcToYearMonthDay(mail->start_time, true));
    // The label is set only inside this check, so a layout without goSkip leaves txtSkip untouched
    // as well.
    if (goSkip) {
        const bool link = !mail->url.empty();
        SetShown(goSkip.get(), link);
        if (link) {
            SetText(txtSkip.get(), mail->label);
        }
    }
    // A mail without rewards hides the reward text and container and skips the icon rebuild and
    // the claim state.
    const bool rewards = !mail->reward.empty();
    SetShown(txtAwdContent, rewards);
    SetShown(goAwardContainer.get(), rewards);
    if (rewards) {
        SetText(txtAwdContent.get(), mail->AwardContent());
        InitRewardList();
        RefreshState();
    }
    SetShown(txtRemainTime, false);
}

// The claim button and the taken mark are exact opposites, both driven by is_award. A mail without
// rewards leaves both as they were.
void UIMailItem::RefreshState() {
    if (!mail || mail->reward.empty()) {
        return;
    }
    SetShown(btnGet, !mail->is_award);
    SetShown(goGot.get(), mail->is_award);
}

void UIMailItem::InitRewardList() {
    // A hidden icon is emptied too, so a later claim's flight does not take the reward it showed for another mail.
    for (const auto& icon : _listItem) {
        SetShown(icon, false);
        if (icon) {
            icon->SetEmpty();
        }
    }
    UIPropItem* temp = rewardItem.get();
    eng::SceneObject* parent = rewardContent.get();
    if (!mail) {
        return;
    }
    // The loop follows the count the bound returns, not the reward list's size. Indexing
    // mail->reward below relies on that count never exceeding the size passed in.
    const size_t shown = rewards_.Take(mail->reward.size());
    for (size_t i = 0; i < shown; ++i) {
        UIPropItem* icon = i < _listItem.size() ? _listItem[i].get() : nullptr;
        // Only slots past the end of the list are created. With 3 icons made and 5 rewards, slots
        // 0 to 2 are reused and 3 and 4 are copied from the template and appended. An existing
        // slot whose icon is gone is not replaced but skipped below.
        if (!icon && i >= _listItem.size()) {
            if (!temp || !parent) {
                return;
            }
            eng::SceneObject* copy = eng::Instantiate(temp->GameObject(), &parent->transform());
            icon = copy ? copy->GetComponent<UIPropItem>() : nullptr;
            if (!icon) {
                return;
            }
            _listItem.emplace_back(icon);
        }
        if (!icon) {
            continue;
        }
        // Needed for reused and new icons alike: the loop above hid the old ones, and the template
        // was hidden in Awake.
        icon->GameObject().SetActive(true);
        // Taken by reference, so the quality reset changes the item held by the mail, not a copy.
        JCItemData& item = mail->reward[i];
        item.ResetQuality();
        icon->Show(item);
    }
}

// Sends just the mail id and changes nothing in the row; the button and mark move only when
// RefreshState runs with updated data.
void UIMailItem::OnClickGetReward() {
    if (mail) {
        MailMgr::Instance()->ReqGetMailAward(mail->id);
    }
}

void UIMailItem::OnClickSkip() {
    if (mail) {
        FunctionMgr::Instance()->Skip(mail->url);
    }
}

void UIMailItem::OnMailGet() {
    if (!mail) {
        return;
    }
    UIPopupTips::ShowRewardText(&mail->reward, 0, "");
    // The icons fly from the claim button, at most `kMaxFlights` of them; the animation is reached by name.
    std::vector<std::shared_ptr<PropMoveData>> flights;
    // Without a claim button the flights start from the zero vector.
    const eng::Vector3 from = btnGet ? btnGet->transform().position() : eng::Vector3{};
    for (const auto& icon : _listItem) {
        // The cap counts collected flights, not icons visited: icons without move data do not use
        // up a place, and with 20 usable icons the first 13 fly.
        if (flights.size() >= kMaxFlights) {
            break;
        }
        std::shared_ptr<PropMoveData> data = icon ? icon->GetMoveData() : nullptr;
        if (!data) {
            continue;
        }
        data->startPos = {from.x, from.y};
        flights.push_back(std::move(data));
    }
    CUIManager* dialogs = CUIManager::Current();
    if (!flights.empty() && dialogs) {
        // The list is moved into the std::any, so the receiver must ask for exactly a vector of
        // shared PropMoveData pointers.
        dialogs->OpenUI(kFlightDialog, std::make_shared<UIContex>(std::any(std::move(flights))), false);
    }
}

}  // namespace wendle
