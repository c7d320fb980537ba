#pragma once

#include "engine/core/Component.h"
#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

#include <span>
#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

// Placement of a scene object and its place in the hierarchy. World values are
// derived from the parent chain when first read and kept until a local value
// here or above changes, so that reading them costs no walk to the root.
class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    // A move leaves every world rotation and scale below as it was, and the turning and scaling
    // part of every world matrix, and a turn every scale: only what derives from the changed
    // value is marked.
    void SetLocalPosition(Vec3 position) {
        localPosition_ = position;
        MarkStale(kStaleTranslation | kStalePosition);
    }
    void SetLocalRotation(Quat rotation) {
        localRotation_ = rotation;
        MarkStale(kStaleMatrix | kStalePosition | kStaleRotation);
    }
    void SetLocalScale(Vec3 scale) {
        localScale_ = scale;
        MarkStale(kStaleMatrix | kStalePosition | kStaleScale);
    }

    // Inline for roots, whose position is their own, the most common read of all, and for
    // children whose kept position still holds, and for every other kept value, which every
    // collider reads at every physics step.
    Vec3 Position() const {
        if (!parent_) return localPosition_;
        return stale_ & kStalePosition ? PositionUnderParent() : position_;
    }
    Quat Rotation() const { return (stale_ & kStaleRotation) ? DeriveRotation() : rotation_; }
    Vec3 LossyScale() const { return (stale_ & kStaleScale) ? DeriveLossyScale() : lossyScale_; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    Vec3 TransformDirection(Vec3 localDirection) const;

    Vec3 Up() const;
    Vec3 Right() const;
    Vec3 Forward() const;

    // Moves along the object's own axes.
    void Translate(Vec3 localOffset);

    Transform* Parent() const { return parent_; }
    void SetParent(Transform* parent, bool keepWorldPlacement = true);
    std::span<Transform* const> Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    Transform* Child(std::size_t index) const { return children_.at(index); }
    Transform* Find(std::string_view path) const;
    // Its place among its parent's children; 0 for a root.
    int SiblingIndex() const { return siblingIndex_; }
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& ancestor) const;
    // From now on every change to the world position counts in the scene's WatchedMoves().
    void Watch() const { watched_ = true; }
    Transform& Root();

    static void Reflect(TypeBuilder<Transform>& type);

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Scene;
    void DetachFromParent();
    // Takes the object from its parent's children, or from the scene's roots, into the
    // other's; `parent` is not the present one.
    void Relink(Transform* parent);
    // Numbers the children from `first` to `last`, both included, by their places now.
    void NumberChildren(int first, int last);
    // Changes the parent without touching the lifecycle, for objects still being
    // built; false when the move is refused or changes nothing.
    bool Reparent(Transform* parent, bool keepWorldPlacement);

    // One bit per kept world value. A bit set here is set on every descendant
    // too, so marking can stop at a transform that has the bits set already.
    enum StaleWorld : unsigned char {
        kStaleLinear = 1,  // the world matrix's first three columns: its turn and scale
        kStaleRotation = 2,
        kStaleScale = 4,
        kStalePosition = 8,
        kStaleTranslation = 16,  // the world matrix's last column
        kStaleMatrix = kStaleLinear | kStaleTranslation,
        kAllStale = 31
    };
    void MarkStale(unsigned stale);
    void MarkWorldStale() { MarkStale(kAllStale); }
    const Mat4& WorldMatrix() const { return (stale_ & kStaleMatrix) ? DeriveWorldMatrix() : localToWorld_; }
    const Mat4& DeriveWorldMatrix() const;
    void DeriveUnderParent(const Mat4& parentMatrix) const;
    Quat DeriveRotation() const;
    Vec3 DeriveLossyScale() const;
    Vec3 PositionUnderParent() const;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // Kept with every change to the parent's children, so that putting siblings in
    // hierarchy order is a comparison rather than a search of their parent.
    int siblingIndex_ = 0;
    // Derived with exactly the arithmetic of a walk up the chain, so kept values
    // equal freshly derived ones bit for bit.
    mutable Mat4 localToWorld_;
    mutable Quat rotation_;
    mutable Vec3 lossyScale_;
    mutable Vec3 position_;  // kept for children only; a root's is its local one
    mutable unsigned char stale_ = kAllStale;
    // Whether the parent's last column was finite when this matrix's first three columns were
    // last derived: only then are they the same whatever that column held (see DeriveUnderParent).
    mutable bool linearFromFiniteColumn_ = false;
    mutable bool watched_ = false;
};

}  // namespace engine
