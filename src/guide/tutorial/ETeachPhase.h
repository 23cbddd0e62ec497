// The tutorial progress value: the new-player phases, the finished-guide bits and the end mark.
#pragma once

#include <cstdint>

namespace wendle {

/// Up to 4 the sequential phases of the new-player tutorial; from 8 on a set of bits, one per finished part after
/// them; 999 a value of its own that only the server sets.
enum class ETeachPhase : int32_t {
    None = 0,           ///< nothing stored yet: a new account
    RecaptureBase = 1,  ///< first phase of the recapture-base tutorial
    Defense = 2,        ///< second phase of the recapture-base tutorial
    NewBattle = 3,      ///< first phase of the scripted new-battle tutorial
    Building = 4,       ///< the building phase, last of both tutorials
    FreeVip = 8,        ///< the new-player tutorial is finished; the free VIP reward is due
    FreeTrigger = 16,   ///< the free VIP reward was claimed; the hall guides may start
    Fight = 32,         ///< bit: the fight guide is done
    HeroAltar = 64,     ///< bit: the hero-altar guide is done
    HeroBase = 128,     ///< bit: the hero-base guide is done
    HeroJJSet = 256,    ///< bit: the hero-arena line-up guide is done
    Over = 999,         ///< the tutorial is over
};

}  // namespace wendle
