// The floating damage and healing numbers of a battle.
#include "battle/ui/hud/UIBattleDamage.h"

#include <algorithm>
#include <utility>

#include "battle/ui/hud/UIDamageShow.h"
#include "battle/world/ports/UIBattleDamagePort.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIBattleDamage::RegisterClass();
    return true;
}();

struct TipQueue {
    std::vector<NumberTipData> tips;  ///< `tipQueue`
};

/// The battle's damage numbers go to the dialog's queue.
class DamageNumbers final : public UIBattleDamagePort {
public:
    void ShowTip(int64_t instanceId, float x, float y, int32_t value, bool isDamage) override {
        UIBattleDamage::ShowTip(instanceId, eng::Vector2(x, y), value, isDamage);
    }
};

}  // namespace

UIBattleDamage::UIBattleDamage() = default;
UIBattleDamage::~UIBattleDamage() = default;

// The dialog's one widget: the label template the numbers copy.
const BindTable<UIBattleDamage>& UIBattleDamage::Bindings() {
    static const BindTable<UIBattleDamage> table{Bind::Part("textItem", &UIBattleDamage::textItem)};
    return table;
}

void UIBattleDamage::RegisterClass() {
    DialogRegistry::RegisterBound<UIBattleDamage, CGameUI>(kResKey, true, Bindings());
}

std::vector<NumberTipData>& UIBattleDamage::tipQueue() { return eng::Global<TipQueue>().tips; }

void UIBattleDamage::InstallPort() { UIBattleDamagePort::Install(std::make_shared<DamageNumbers>()); }

void UIBattleDamage::ShowTip(int64_t instanceId, eng::Vector2 pos, int32_t value, bool isDamage) {
    const bool open = Instance() != nullptr;
    CUIManager* mgr = open ? nullptr : CUIManager::Current();
    // Only an open dialog drains the queue: without a dialog manager none ever opens, so the request is dropped
    // rather than kept for the rest of the process.
    if (!open && !mgr) {
        return;
    }
    NumberTipData data;
    data.pos = pos;
    data.value = value;
    data.color = isDamage ? eng::Color(1, 0, 0, 1) : eng::Color(0, 1, 0, 1);
    data.isDamage = isDamage;
    data.instanceId = instanceId;
    tipQueue().push_back(data);
    if (!open && !mgr->IsLoading<UIBattleDamage>()) {
        mgr->OpenUI<UIBattleDamage>();
    }
}

void UIBattleDamage::Awake() {
    SingleInstanceUI::Awake();
    jitter_ = std::make_unique<eng::RandomSource>(*eng::Engine::Current());
    // Seeded from the engine's seed without drawing from the engine's source, so a seeded run scatters its
    // numbers the same way every time.
    jitter_->InitState(eng::RandomSource::Current().Seed());
}

void UIBattleDamage::Dispose() {
    tipQueue().clear();
    activeItems_.clear();
    unactivatedItems_.clear();
    activeItems_.shrink_to_fit();
    unactivatedItems_.shrink_to_fit();
    SingleInstanceUI::Dispose();
}

void UIBattleDamage::Update() { Tick(static_cast<float>(eng::Time::deltaTime())); }

void UIBattleDamage::Tick(float dt) {
    worldToLocal_ = transform().WorldToLocalMatrix();
    if (activeItems_.empty() && !runTipCountDict_.empty()) {
        runTipCountDict_.clear();
    }
    for (size_t i = activeItems_.size(); i-- > 0;) {
        UIDamageShow* label = activeItems_[i].get();
        if (!label) {
            activeItems_.erase(activeItems_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!label->MoveDeferringPark(dt)) {
            continue;
        }
        finished_.emplace_back(label);
        if (label->IsDamageTip()) {
            if (int32_t* count = runTipCountDict_.Find(label->InstanceID())) {
                --*count;
            }
        }
        unactivatedItems_.push_back(std::move(activeItems_[i]));
        activeItems_.erase(activeItems_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    std::vector<NumberTipData>& queue = tipQueue();
    const size_t drained = queue.size();  // the records queued at this point, in queue order
    for (size_t n = 0; n < drained && n < queue.size(); ++n) {
        const NumberTipData record = queue[n];
        if (record.isDamage) {
            int32_t& count = runTipCountDict_.FindOrAdd(record.instanceId);
            if (count >= MaxTipCountPreUnit) {
                continue;
            }
            ++count;
        }
        UIDamageShow* label = TakeLabel();
        if (!label) {
            continue;
        }
        label->SetView(record);
        activeItems_.emplace_back(label);
    }
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(std::min(drained, queue.size())));
    // The labels that finished and were not taken again go out of view now.
    for (const eng::Ref<UIDamageShow>& label : finished_) {
        if (UIDamageShow* l = label.get()) {
            l->Park();
        }
    }
    finished_.clear();
}

UIDamageShow* UIBattleDamage::TakeLabel() {
    while (!unactivatedItems_.empty()) {
        eng::Ref<UIDamageShow> last = std::move(unactivatedItems_.back());
        unactivatedItems_.pop_back();
        if (last) {
            return last.get();
        }
    }
    if (!textItem) {
        return nullptr;
    }
    eng::SceneObject* copy = eng::Instantiate(textItem->GameObject(), &GameObject().transform());
    UIDamageShow* label = copy ? copy->GetComponent<UIDamageShow>() : nullptr;
    if (label) {
        label->SetJitter(jitter_.get());
        label->SetParentSpace(&worldToLocal_);
    }
    return label;
}

}  // namespace wendle
