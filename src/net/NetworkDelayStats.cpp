// Round-trip delay statistics of the connection.
#include "net/NetworkDelayStats.h"

#include <algorithm>

namespace wendle {

// Keeps a sliding window with a running sum, so the mean needs no loop over the samples.
void NetworkDelayStats::UpdateDelayTime(float delay) {
    _delayMs = delay;
    _delayDatas.push_back(delay);
    _sumDelayMs += delay;
    // The new sample is already in, so a sixth pushes out the oldest: 10, 20, 30, 40, 50, 60
    // leaves a sum of 200.
    if (static_cast<int>(_delayDatas.size()) > _delayRecordCnt) {
        _sumDelayMs -= _delayDatas.front();
        _delayDatas.pop_front();
    }
    _calcDelayCnt = static_cast<int>(_delayDatas.size());
    // The first sample seeds both bounds; otherwise the initial 0 would stick as the minimum.
    if (_calcDelayCnt == 1) {
        _minDelayMs = _maxDelayMs = delay;
    } else {
        _minDelayMs = std::min(_minDelayMs, delay);
        _maxDelayMs = std::max(_maxDelayMs, delay);
    }
}

void NetworkDelayStats::Reset() { *this = NetworkDelayStats{}; }

float NetworkDelayStats::AverageDelayMs() const {
    return _calcDelayCnt > 0 ? static_cast<float>(_sumDelayMs / _calcDelayCnt) : 0.0f;
}

}  // namespace wendle
