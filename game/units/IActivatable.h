#pragma once

namespace game {

// Something that stays inert until it is switched on.
class IActivatable {
public:
    virtual ~IActivatable() = default;

    virtual bool GetIsActivated() const = 0;
    virtual void Activated(bool isactivated) = 0;
};

}  // namespace game
