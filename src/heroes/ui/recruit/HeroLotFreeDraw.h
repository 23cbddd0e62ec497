// The free draw that the standard recruitment page and the draw dialog share: its widgets, its allowance and its
// refill countdown.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class GameTimer;

/// A base of a page with the free draw. Reading it takes the free row's allowance and what was used of it: while
/// the refill of a used draw runs, the countdown shows and ticks at the page's pace, reading the draw again at
/// zero; the button takes presses only while a free draw is left, and a reading that finds none left calls
/// `OnNoFreeLeft` (the tutorial's hook). The page binds the three widgets through its free rows
/// (`hero_lot::FreeRows`) and stops the countdown when it hides or goes.
class HeroLotFreeDraw {
public:
    /// How the countdown ticks: its first delay and period (seconds) and its timer's name.
    struct Pace {
        float delay;
        float period;
        const char* name;
    };

    HeroLotFreeDraw(const HeroLotFreeDraw&) = delete;
    HeroLotFreeDraw& operator=(const HeroLotFreeDraw&) = delete;

    [[nodiscard]] int64_t lastFreeTime() const { return _lastFreeTime; }
    [[nodiscard]] int32_t freeCD() const { return _freeCD; }
    [[nodiscard]] int32_t freeCountMax() const { return _freeCountMax; }
    [[nodiscard]] int32_t freeCount() const { return _freeCount; }
    [[nodiscard]] bool FreeTimerRunning() const { return static_cast<bool>(freeTimer_); }

    // ---- bound widgets ----
    eng::Button* btnFree = nullptr;
    eng::Text* txtFreeConfine = nullptr;
    eng::Text* txtNextFree = nullptr;

protected:
    explicit HeroLotFreeDraw(Pace pace) : pace_(pace) {}
    virtual ~HeroLotFreeDraw();

    /// Reads the free draw again and shows it.
    void ReadFree();
    /// One tick of the countdown; at zero the free draw is read again.
    void TickFree();
    void StopFreeTimer();
    /// Called by every reading that finds no free draw left.
    virtual void OnNoFreeLeft() = 0;

private:
    Pace pace_;
    int64_t _lastFreeTime = 0;  ///< the last free draw (Unix seconds)
    int32_t _freeCD = 0;        ///< seconds of refill after a free draw
    int32_t _freeCountMax = 0;  ///< free draws allowed
    int32_t _freeCount = 0;     ///< free draws left
    eng::Ref<GameTimer> freeTimer_;
};

}  // namespace wendle
