/*
 * Keeps one 32-bit mask per layer; Set writes both directions, so a lookup agrees from either
 * side.
 */
#include "engine/physics/LayerMatrix.h"

#include <cassert>

namespace engine {
namespace {

std::uint32_t Bit(int layer) {
    assert(layer >= 0 && layer < LayerMatrix::kLayerCount);
    // The shifted one is unsigned, so layer 31 reaches the top bit without signed overflow.
    return std::uint32_t{1} << layer;
}

}  // namespace

LayerMatrix LayerMatrix::NothingCollides() {
    LayerMatrix matrix;
    matrix.masks_.fill(0);
    return matrix;
}

bool LayerMatrix::Collides(int layerA, int layerB) const { return (CollisionMask(layerA) & Bit(layerB)) != 0; }

void LayerMatrix::Set(int layerA, int layerB, bool collides) {
    if (collides) {
        // For layers 2 and 5, mask 2 gains bit 5 and mask 5 gains bit 2.
        masks_[layerA] |= Bit(layerB);
        masks_[layerB] |= Bit(layerA);
    } else {
        masks_[layerA] &= ~Bit(layerB);
        masks_[layerB] &= ~Bit(layerA);
    }
}

std::uint32_t LayerMatrix::CollisionMask(int layer) const {
    assert(layer >= 0 && layer < kLayerCount);
    return masks_[layer];
}

}  // namespace engine
