// The victory screen after a won campaign battle.
#include "battle/campaign/ui/transition/UIWarVictoryOver.h"

#include <string>

#include "battle/campaign/CampaignMgr.h"
#include "battle/world/BattleTypes.h"
#include "config/tables/CampaignTables.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/RankRewardMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Used for the layout hints only; `StartAni` counts the children the holder really has.
constexpr int32_t kMarks = 3;  ///< the marks of the shipped layout

/// Entry `i`, or 0 with a log line when the list is shorter.
int32_t At(const std::vector<int32_t>& values, size_t i, const char* what) {
    if (i < values.size()) {
        return values[i];
    }
    // The message names list and index, as in "no points[0]"; the sentence is still built, with 0
    // in that place.
    DebugLogger::LogError(std::string("campaign victory: no ") + what + "[" + std::to_string(i) + "]");
    return 0;
}

constexpr const char* kPeople = "imgPeople";  ///< the people picture
constexpr const char* kBullet = "goBullet";   ///< the bullet marks' holder
constexpr const char* kDesc = "txtDesc";      ///< the description

}  // namespace

// The dialog's widgets, each named once: the people picture with its grey-out, the bullet marks' holder and the
// description.
const BindTable<UIWarVictoryOver>& UIWarVictoryOver::Bindings() {
    static const BindTable<UIWarVictoryOver> table = [] {
        using U = UIWarVictoryOver;
        using K = eng::WidgetKind;
        const std::string people = kPeople;
        BindTable<U> t;
        // Written out by hand because one widget fills two fields, its image and its grey-out. The
        // name is captured by value, since the static table outlives the local string.
        t.emplace_back(eng::WidgetRow{people, K::Img, {}}, [people](U& u, UILink& link) {
            u._imgPeople = link.Get<eng::Image>(people);
            u._imgPeopleGray = link.Get<GrayGraphics>(people);
        });
        Append(t, {
                      Bind::Object(kBullet, &U::_goBullet),
                      Bind::Text(kDesc, &U::_txtDesc),
                  });
        return t;
    }();
    return table;
}

// How the widgets are laid out: the people picture greyed as a whole, and the bullet holder's marks.
const LayoutHintTable& UIWarVictoryOver::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t{GreyHint(kPeople), HintFor(kDesc)};
        for (int i = 0; i < kMarks; ++i) {
            t.push_back(
                eng::WidgetRow{std::string(kBullet) + "/imgMark" + std::to_string(i), eng::WidgetKind::Img, {}});
        }
        return t;
    }();
    return hints;
}

void UIWarVictoryOver::RegisterClass() {
    RegisterBoundWithHints<UIWarVictoryOver, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIWarVictoryOver::OnUIEnable() {
    CGameUI::OnUIEnable();
    CEventManager::UnregEventHandler(this);
    // Enabling only arms the screen; nothing moves until the transition ends.
    RegEventHandler<CEvent::TransitionEnd>([this](const EventSender&, const CEvent::TransitionEnd&) { StartAni(); });
}

void UIWarVictoryOver::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    KillTweens();
}

// Works by target, so a tween or sequence started here must be given `this` as its target, or it
// would outlive the screen's closing.
void UIWarVictoryOver::KillTweens() { eng::TweenManager::Get().Kill(this); }

void UIWarVictoryOver::StartAni() {
    CampaignMgr* campaigns = CampaignMgr::Instance();
    // Without a row for the last battle, picture and sentence stay as they are, but the animation
    // below still runs and closes the screen.
    if (const JCCampaignBattleData* row = campaigns->GetCampaignBattleConfigById(campaigns->LastBattleID)) {
        const JCCampaignBattleDataExtra* extra = row->extraData.get();
        ImageRefHelperExt::SetSpriteDynamic(_imgPeople.get(), extra ? extra->bigicon : std::string(), kPortraitRoot);
        const std::string name = extra ? Localization::GetText(extra->name) : std::string();
        // These battles get no victory animation: the screen closes before any tween is made.
        if (row->mode == static_cast<int32_t>(EBattleGroupType::CampaignDefenseMulti) || row->id >= 1000) {
            Close();
            return;
        }
        // The two numbers of the sentence. A boss battle takes them from the first two arguments
        // of its reward group's last entry, any other battle from the first entries of its two
        // point lists.
        int32_t a = 0;
        int32_t b = 0;
        if (row->mode == static_cast<int32_t>(EBattleGroupType::CampaignBoss)) {
            const std::vector<JCRankRewardData>* group = RankRewardMgr::Instance()->GetGroupFromID(row->reward_id);
            if (group && !group->empty()) {
                a = At(group->back().args, 0, "args");
                b = At(group->back().args, 1, "args");
            } else {
                DebugLogger::LogError("campaign victory: no reward group " + std::to_string(row->reward_id));
            }
        } else {
            a = At(row->points, 0, "points");
            b = At(row->personal_points, 0, "personal_points");
        }
        if (_txtDesc) {
            _txtDesc->SetText(Localization::GetText(extra ? extra->killdesc : std::string(), name, std::to_string(a),
                                                    std::to_string(b)));
        }
    }
    // Old sequences must go before the counters are reset, or their callbacks would count down the
    // new run's marks.
    KillTweens();
    _grayCount = 0;
    _closeCount = 0;
    if (_imgPeopleGray) {
        _imgPeopleGray->SetGray(false);
    }
    if (eng::Image* people = _imgPeople.get()) {
        // An earlier run may have left the portrait faded out by `OnClose`; this brings it back
        // almost at once.
        eng::DOFade(*people, 1.0f, 0.01f).SetTarget(this, Life());
    }
    eng::SceneObject* bullets = _goBullet.get();
    const size_t count = bullets ? bullets->ChildCount() : 0;
    for (size_t i = 0; i < count; ++i) {
        if (auto* image = bullets->GetChild(i)->GetComponent<eng::Image>()) {
            // `OnClose` fades the marks too, so their full opacity is restored before they are
            // shown again.
            image->SetColor(eng::Color{1, 1, 1, 1});
        }
    }
    // Without marks nothing would ever count the steps down: grey and fade at once.
    if (count == 0) {
        // Both counters are 0 here, so each call takes its own to -1 and passes its test.
        OnGray();
        OnClose();
        return;
    }
    eng::Ref<UIWarVictoryOver> self(this);
    for (size_t i = 0; i < count; ++i) {
        eng::Transform& mark = bullets->GetChild(i)->transform();
        mark.SetLocalScale(eng::Vector3{0, 0, 0});
        // Each mark owes one call to `OnGray` and one to `OnClose`; the counters make only the
        // last mark's call take effect.
        ++_grayCount;
        ++_closeCount;
        const float k = static_cast<float>(i + 1);
        eng::Sequence& seq = eng::TweenManager::Get().NewSequence();
        seq.SetTarget(this, Life());
        // The first mark waits 1 * 0.05 + 1.0 = 1.05 seconds, the third 1.15. With three marks the
        // last is full-size at 1.3 seconds, the grey comes at 1.6 and the fade at 3.1.
        seq.AppendInterval(k * kMarkStep + kMarkDelay);
        auto& grow = eng::DOScale(mark, 1.0f, kMarkGrow);
        grow.SetEase(eng::Ease::OutCubic);
        seq.Append(grow);
        seq.AppendInterval(kGrayPause);
        seq.AppendCallback([self] {
            if (UIWarVictoryOver* dlg = self.get()) {
                dlg->OnGray();
            }
        });
        seq.AppendInterval(kClosePause);
        seq.AppendCallback([self] {
            if (UIWarVictoryOver* dlg = self.get()) {
                dlg->OnClose();
            }
        });
    }
}

void UIWarVictoryOver::OnGray() {
    // Acts when the last mark has reported, so the portrait turns grey after all marks have popped
    // up.
    if (--_grayCount <= 0 && _imgPeopleGray) {
        _imgPeopleGray->SetGray(true);
    }
}

void UIWarVictoryOver::OnClose() {
    // Earlier marks return here; the fade starts for all marks together with the last one.
    if (--_closeCount > 0) {
        return;
    }
    if (eng::SceneObject* bullets = _goBullet.get()) {
        for (size_t i = 0; i < bullets->ChildCount(); ++i) {
            if (auto* image = bullets->GetChild(i)->GetComponent<eng::Image>()) {
                eng::DOFade(*image, 0.0f, kFade).SetTarget(this, Life());
            }
        }
    }
    eng::Image* people = _imgPeople.get();
    // Closing hangs on the end of the portrait's fade, so without a portrait the screen closes
    // right away.
    if (!people) {
        Close();
        return;
    }
    eng::Ref<UIWarVictoryOver> self(this);
    auto& fade = eng::DOFade(*people, 0.0f, kFade);
    fade.SetTarget(this, Life());
    // The fade is targeted at this dialog, so `KillTweens` stops it when the screen is disabled
    // early; the callback tests its `Ref` before closing.
    fade.OnComplete([self] {
        if (UIWarVictoryOver* dlg = self.get()) {
            dlg->Close();
        }
    });
}

}  // namespace wendle
