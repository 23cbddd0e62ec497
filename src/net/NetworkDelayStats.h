// Round-trip delay statistics of the connection: the last sample, the mean of the last five, and the range.
#pragma once

#include <cstdint>
#include <deque>

namespace wendle {

/// Delay samples in milliseconds. The mean covers the last `_delayRecordCnt` samples, the
/// minimum and maximum every sample since the last Reset.
class NetworkDelayStats {
public:
    static constexpr int _delayRecordCnt = 5;  ///< samples in the mean

    /// Adds one sample.
    void UpdateDelayTime(float delay);
    /// Forgets every sample (on connect).
    void Reset();

    [[nodiscard]] float DelayMs() const { return _delayMs; }         ///< the last sample
    [[nodiscard]] float AverageDelayMs() const;                      ///< mean of the samples held; 0 with none
    [[nodiscard]] float MinDelayMs() const { return _minDelayMs; }   ///< smallest sample since Reset
    [[nodiscard]] float MaxDelayMs() const { return _maxDelayMs; }   ///< largest sample since Reset
    [[nodiscard]] int SampleCount() const { return _calcDelayCnt; }  ///< samples held

private:
    std::deque<float> _delayDatas;  ///< the samples held, oldest first
    float _delayMs = 0;             ///< last sample
    float _minDelayMs = 0;          ///< smallest sample
    float _maxDelayMs = 0;          ///< largest sample
    double _sumDelayMs = 0;         ///< sum of the samples held
    int _calcDelayCnt = 0;          ///< number of samples held
};

}  // namespace wendle
