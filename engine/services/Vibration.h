#pragma once

#include <algorithm>
#include <utility>

namespace engine {

// Vibrations the game asks of the device. The front end says whether the device can vibrate,
// and once a frame takes what was asked for since it last looked: requests of one frame
// overlap, so the longest of them is what the device plays.
class Vibration {
public:
    bool Available() const { return available_; }
    void SetAvailable(bool available) { available_ = available; }

    void Request(int milliseconds) { pending_ = std::max(pending_, milliseconds); }
    // Milliseconds to vibrate for now; 0 when nothing was asked for.
    int Take() { return std::exchange(pending_, 0); }

private:
    bool available_ = false;
    int pending_ = 0;
};

}  // namespace engine
