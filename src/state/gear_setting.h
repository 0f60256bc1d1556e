#pragma once

namespace zel {

/// The run-time state of one gear slot.
struct GearSetting {
    static constexpr int GEAR = 0;
    static constexpr int GEAR1 = 1;
    static constexpr int GEAR2 = 2;
    static constexpr int GEAR3 = 3;
    static constexpr int GEAR4 = 4;

    bool isOn = false;
    int remainingBullets = 0;
    int remainingTranq = 0;
    int selectedState = GEAR1;

    int getState() const { return selectedState; }
    void setState(int state) { selectedState = state; }
    void setOff() { isOn = false; }

    // With too few left, these take nothing and return false.
    bool useBullets(int num) { return take(remainingBullets, num); }
    bool useTranq(int num) { return take(remainingTranq, num); }

private:
    static bool take(int& stock, int num) {
        if (stock < num) return false;
        stock -= num;
        return true;
    }
};

}  // namespace zel
