#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Which of the 32 layers may touch which; always symmetric. Starts with every layer touching
// every layer, itself included.
class LayerMatrix {
public:
    static constexpr int kLayerCount = 32;

    static LayerMatrix NothingCollides();

    bool Collides(int layerA, int layerB) const;
    void Set(int layerA, int layerB, bool collides);
    // Bit b is set when the layer collides with layer b.
    std::uint32_t CollisionMask(int layer) const;

private:
    std::array<std::uint32_t, kLayerCount> masks_ = AllLayers();

    static constexpr std::array<std::uint32_t, kLayerCount> AllLayers() {
        std::array<std::uint32_t, kLayerCount> masks{};
        masks.fill(~std::uint32_t{0});
        return masks;
    }
};

}  // namespace engine
