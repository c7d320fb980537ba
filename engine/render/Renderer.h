#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/PrimitiveSink.h"

namespace engine {

// Anything that puts world shapes into the render list. Lower sorting orders are
// drawn first; renderers of equal order keep their hierarchy order.
class Renderer : public Behaviour {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    virtual void AppendPrimitives(PrimitiveSink& out) const = 0;

    static void Reflect(TypeBuilder<Renderer>& type);

private:
    int sortingOrder_ = 0;
};

}  // namespace engine
