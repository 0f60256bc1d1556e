#pragma once

namespace zel {

/// Smooths a value that is sampled at a fixed rate.
class LowPassFilter {
public:
    float lastValue = 0;

    void lowPassFilterInit(float rate, float cutOffFreq) { filterConstant = (1 / rate) / (1 / rate + 1 / cutOffFreq); }
    float getLowPassFilterValue(float rawValue) {
        return lastValue = filterConstant * rawValue + lastValue * (1 - filterConstant);
    }

private:
    float filterConstant = 0;
};

}  // namespace zel
