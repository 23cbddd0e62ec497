// The lottery pedestal's layout fields, idle sequences and reveal.
#include "heroes/ui/cells/UIHeroStageItem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "config/items/CItemData.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/cells/UIHeroPatchItem.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/SpriteListField.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;

// Animates a lottery pedestal with three coroutines: an endless turn of the circle, an endless
// pulse of the light and a single reveal of the reward. Enabling restores the idle look and starts
// both loops, which keep running under the reveal. PlayGetLightAni starts the reveal, which takes
// the reward from _itemData, colours the pedestal by quality and switches the reward on part-way
// through the light frames. Each Play method stops its own earlier routine first, and disabling
// stops all three.
constexpr eng::Color kWhite{1, 1, 1, 1};

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroStageItem;
    table.Register<T>("UIHeroStageItem",
                      {MemberComponentRef<eng::Image, &T::_imgCricle>("_imgCricle", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgLight>("_imgLight", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgGetLight>("_imgGetLight", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgHero>("_imgHero", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtHeroName>("_txtHeroName", "Text"),
                       MemberComponentRef<UIHeroPatchItem, &T::heroPatchItem>("_HeroPatchItem", "UIHeroPatchItem"),
                       MemberObjectRef<&T::_goBgLight>("_goBgLight"),
                       SpriteListField::Make("_imgLightFrame", "UIHeroStageItem", [](eng::Component& c) {
                           // The setter gets a plain component, so the cast finds the pedestal's
                           // sprite list and yields null for any other type.
                           auto* self = dynamic_cast<T*>(&c);
                           return self ? &self->_imgLightFrame : nullptr;
                       })});
}

void Tint(eng::Graphic* g, const eng::Color& c) {
    if (g) {
        g->SetColor(c);
    }
}

}  // namespace

void UIHeroStageItem::RegisterClass() {
    // The fragment widget is one of this type's fields, so its class is registered along with the
    // pedestal's.
    UIHeroPatchItem::RegisterClass();
    eng::UiTypeTable::Ship(&RegisterFields);
}

void UIHeroStageItem::OnEnable() { ResetUI(); }

void UIHeroStageItem::OnDisable() {
    Stop(circle_);
    Stop(light_);
    Stop(getLight_);
    // A reveal stopped half-way never reaches the line that clears this flag, so it is cleared
    // here; PlayGetLightAni does the same before a restart.
    revealing_ = false;
}

void UIHeroStageItem::Stop(eng::RoutineHandle& handle) {
    if (handle) {
        StopRoutine(handle);
        // An emptied handle makes a second Stop do nothing.
        handle = {};
    }
}

void UIHeroStageItem::ResetUI() {
    SetShown(_imgHero.get(), false);
    SetShown(_imgGetLight.get(), false);
    SetShown(_goBgLight.get(), false);
    SetShown(heroPatchItem.get(), false);
    SetShown(_txtHeroName.get(), false);
    Tint(_imgCricle.get(), kWhite);
    Tint(_imgLight.get(), kWhite);
    PlayCricleAni();
    PlayLightAni();
}

void UIHeroStageItem::PlayCricleAni() {
    Stop(circle_);
    // On an inactive pedestal nothing starts and the handle stays empty; OnEnable starts the loop
    // later through ResetUI.
    if (GameObject().ActiveInHierarchy()) {
        circle_ = StartRoutine(CircleAni());
    }
}

void UIHeroStageItem::PlayLightAni() {
    Stop(light_);
    if (GameObject().ActiveInHierarchy()) {
        light_ = StartRoutine(LightAni());
    }
}

void UIHeroStageItem::PlayGetLightAni() {
    Stop(getLight_);
    revealing_ = false;
    if (GameObject().ActiveInHierarchy()) {
        // Set before the start: without light frames the reveal has no wait and may reach its last
        // line inside StartRoutine, and setting the flag afterwards would then leave it true.
        revealing_ = true;
        getLight_ = StartRoutine(GetLightAni());
    }
}

eng::Routine UIHeroStageItem::CircleAni() {
    while (true) {
        if (eng::Image* circle = _imgCricle.get()) {
            eng::Transform& t = circle->GameObject().transform();
            eng::Vector3 e = t.LocalEulerAngles();
            // Scaling by the frame time makes a full turn last kTurnSeconds at any frame rate: a
            // frame as long as a tenth of it adds 36 degrees.
            e.z += static_cast<float>(360.0 / kTurnSeconds * eng::Time::deltaTime());
            t.SetLocalEulerAngles(e);
        }
        co_await eng::NextFrame{};
    }
}

eng::Routine UIHeroStageItem::LightAni() {
    while (true) {
        if (eng::Image* light = _imgLight.get()) {
            auto* group = light->GetComponent<eng::CanvasGroup>();
            // Added at most once, since the next frame finds the group on the image.
            if (!group) {
                group = light->GameObject().AddComponent<eng::CanvasGroup>();
            }
            // The phase comes from the engine's clock and not from the routine's start, so a
            // restart does not reset the pulse and pedestals glow in step. A quarter into the
            // period the sine is 1, full light; through the second half it is negative, so the
            // light stays out.
            const double phase = 2 * std::numbers::pi * eng::Time::time() / kTurnSeconds;
            group->SetAlpha(static_cast<float>(std::sin(phase)));  // the group clamps it into 0..1
        }
        co_await eng::NextFrame{};
    }
}

eng::Routine UIHeroStageItem::GetLightAni() {
    SetShown(_goBgLight.get(), false);
    SetShown(_imgGetLight.get(), true);
    if (_imgGetLight && !_imgLightFrame.empty()) {
        _imgGetLight->SetSprite(_imgLightFrame.front());
    }
    // Picture and fragment stay hidden until showReward runs, while the name is visible from the
    // start of the reveal.
    SetShown(_imgHero.get(), false);
    SetShown(heroPatchItem.get(), false);
    SetShown(_txtHeroName.get(), true);
    eng::Color c = kWhite;
    // A copy of its own, so the item stays alive across the waits even if _itemData is replaced
    // meanwhile.
    const std::shared_ptr<CItemData> item = _itemData;
    // Without an item the kind is UNKNOWN: the frames still play, in white, and showReward shows
    // nothing.
    const EType kind = item ? item->Type() : EType::UNKNOWN;
    if (item && (kind == EType::TYPE_HERO || kind == EType::TYPE_ITEM)) {
        int32_t quality = 0;
        std::string prefix;
        if (kind == EType::TYPE_HERO) {
            const auto k = static_cast<int32_t>(kind);
            ImageRefHelperExt::SetSpriteDynamic(_imgHero.get(), Util::GetPaintNameFromType(k, item->ID),
                                                Util::GetPathRootFromType(k, item->ID), true);
            const auto hero = HeroMgr::Instance()->GetHeroConfig(item->ID);
            // A missing config row falls back to quality 0 and the reveal goes on; the item branch
            // does the same.
            quality = hero ? hero->quality : 0;
            prefix = "unit";
        } else {
            if (UIHeroPatchItem* patch = heroPatchItem.get()) {
                patch->SetUI(item);
            }
            const auto row = PropMgr::Instance()->GetPropConfig(item->ID);
            quality = row ? row->quality : 0;
            prefix = "props";
        }
        c = Util::GetColorByQuality(quality);
        // Hero 101 with Number 2 looks up "unit101_name" and appends "X2"; item 205 looks up
        // "props205_name".
        widget_show::SetText(_txtHeroName.get(), Localization::GetText(prefix + std::to_string(item->ID) + "_name") +
                                                     "X" + std::to_string(item->Number));
    }
    Tint(_imgGetLight.get(), c);
    Tint(_imgCricle.get(), c);
    Tint(_imgLight.get(), c);
    Tint(_txtHeroName.get(), c);
    const auto showReward = [this, kind] {
        if (kind == EType::TYPE_HERO) {
            SetShown(_imgHero.get(), true);
        } else if (kind == EType::TYPE_ITEM) {
            SetShown(heroPatchItem.get(), true);
        }
    };
    // With fewer frames than the reward's frame the reward shows at the last one (at the end without any), so a
    // short reveal never hides it.
    const size_t frames = _imgLightFrame.size();
    const auto showAt = static_cast<size_t>(kShowFrame);
    // showAt is a zero-based index, so the list needs at least showAt + 1 frames. The flag limits
    // the warning to one per pedestal.
    if (frames <= showAt && !shortRevealLogged_) {
        shortRevealLogged_ = true;
        eng::Logger::Write(eng::LogType::Warning, "UIHeroStageItem " + GameObject().name() + ": " +
                                                      std::to_string(frames) +
                                                      " reveal frames; the reward shows at the last one");
    }
    for (size_t i = 0; i < frames; ++i) {
        if (_imgGetLight) {
            _imgGetLight->SetSprite(_imgLightFrame[i]);
        }
        // If kShowFrame were 8, a list of 12 frames would show the reward at index 8 and a list of
        // 5 at index 4. frames - 1 cannot wrap round, as the loop body runs only with at least one
        // frame.
        if (i == std::min(showAt, frames - 1)) {
            showReward();
        }
        // The last frame is held too, so the background lights up after frames times
        // kFrameSeconds.
        co_await eng::WaitSeconds{kFrameSeconds};
    }
    // The loop did not run at all in this case, so the reward is still hidden.
    if (frames == 0) {
        showReward();
    }
    SetShown(_goBgLight.get(), true);
    if (eng::SceneObject* bg = _goBgLight.get()) {
        // Only direct children are coloured, and those without an Image are passed over.
        for (size_t i = 0; i < bg->ChildCount(); ++i) {
            if (auto* image = bg->GetChild(i)->GetComponent<eng::Image>()) {
                image->SetColor(c);
            }
        }
    }
    revealing_ = false;
}

}  // namespace wendle
