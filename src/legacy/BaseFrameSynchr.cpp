// BaseFrameSynchr: paying logic frames with real time and banking the rest.
#include "legacy/BaseFrameSynchr.h"

#include <algorithm>

namespace wendle::legacy {

void BaseFrameSynchr::Initialize(GameContext* context) {
    context_ = context;
    msPerFrame_ = 45;
    currentFrame_ = 0;
    OnInitialize();
}

void BaseFrameSynchr::Uninitialize() {
    OnUninitialize();
    context_ = nullptr;
}

void BaseFrameSynchr::Start() {
    isStarted_ = true;
    frameOffsetTime_ = 0;
    LeftTime = 0;
    frameScale_ = 1;
    if (startAction_) {
        startAction_();
    }
}

int32_t BaseFrameSynchr::Advance(float t, int32_t maxStep) {
    PreStep(t);
    int32_t steps = 0;
    while (steps < maxStep) {
        if (!Step()) {
            break;
        }
        ++steps;
        if (frameAction_) {
            frameAction_(t);  // the whole real time of the call, not the frame's length
        }
    }
    PostStep();
    return steps;
}

bool BaseFrameSynchr::Step() {
    // A frame length of 0 would cost nothing and a speed factor of 0 would divide by 0: an
    // unstarted synchroniser runs no frame.
    if (!CanStep() || !Runnable()) {
        return false;
    }
    float need = SecondPerFrame() - frameOffsetTime_;
    if (!(need > 0)) {
        need = 0;
    }
    if (LeftTime * frameScale_ < need) {
        return false;
    }
    if (preFrameAction_) {
        preFrameAction_();  // it may change the time left and the speed factor
        if (!Runnable()) {
            return false;
        }
    }
    frameOffsetTime_ = 0;
    LeftTime -= need / frameScale_;
    ++currentFrame_;
    return true;
}

void BaseFrameSynchr::PostStep() {
    if (!Runnable()) {
        return;
    }
    frameOffsetTime_ = std::min(SecondPerFrame(), frameOffsetTime_ + LeftTime * frameScale_);
}

}  // namespace wendle::legacy
