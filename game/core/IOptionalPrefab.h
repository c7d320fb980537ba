#pragma once

namespace game {

// What the weighted generator asks of a template before a draw: whether it may be
// chosen now. A template without it is always selectable.
class IOptionalPrefab {
public:
    virtual ~IOptionalPrefab() = default;
    virtual bool CanSelect() const = 0;
};

}  // namespace game
