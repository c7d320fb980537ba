#pragma once

namespace engine {

struct DeviceEvent;

// Sees what reaches an engine from the device side, in order: each event as it arrives,
// then the end of the frame it belongs to.
class DeviceEventObserver {
public:
    virtual ~DeviceEventObserver() = default;
    virtual void OnDeviceEvent(const DeviceEvent& event) = 0;
    // After the frame of `realDelta` seconds has run, its end-of-frame work included.
    virtual void OnFrameEnd(double realDelta) = 0;
};

}  // namespace engine
