#pragma once

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

// A component that can be switched off without deactivating its object.
class Behaviour : public Component {
public:
    bool IsEnabled() const override { return enabled_; }
    void SetEnabled(bool enabled);

    static void Reflect(TypeBuilder<Behaviour>& type);

private:
    bool enabled_ = true;
};

}  // namespace engine
