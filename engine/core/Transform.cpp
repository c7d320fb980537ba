#include "engine/core/Transform.h"

#include "engine/core/CoreServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Every mark takes the position with it, and a watched position that was read since its last
// change has its mark cleared, as have all above it, so that the walk reaches it: each first
// change after a read is counted.
void Transform::MarkStale(unsigned stale) {
    if (watched_) ++GetGameObject().GetScene().watchedMoves_;
    if ((stale_ & stale) == stale) return;
    stale_ = static_cast<unsigned char>(stale_ | stale);
    for (Transform* child : children_) child->MarkStale(stale);
}

namespace {

bool LastColumnFinite(const Mat4& matrix) {
    return std::isfinite(matrix.m[12]) && std::isfinite(matrix.m[13]) && std::isfinite(matrix.m[14]) &&
           std::isfinite(matrix.m[15]);
}

}  // namespace

// Most objects only move, and a move changes the last column alone, so the turn and scale
// stay unless they were marked themselves. A root's matrix holds its position as it is.
const Mat4& Transform::DeriveWorldMatrix() const {
    if (parent_) {
        DeriveUnderParent(parent_->WorldMatrix());
    } else if (stale_ & kStaleLinear) {
        localToWorld_ = Mat4::TRS(localPosition_, localRotation_, localScale_);
    } else {
        localToWorld_.SetColumn(3, localPosition_);
    }
    stale_ &= ~kStaleMatrix;
    return localToWorld_;
}

// The local matrix's bottom row is 0 0 0 1, so each entry of the product's first three columns
// ends with the parent's last-column entry times zero. Finite, that adds a signed zero to a sum
// that began at +0 and so is never -0, which leaves it as it was: the columns depend on the
// parent's last column only while it is not finite, and the last column alone is derived anew.
void Transform::DeriveUnderParent(const Mat4& parentMatrix) const {
    const bool finiteColumn = LastColumnFinite(parentMatrix);
    if ((stale_ & kStaleLinear) || !finiteColumn || !linearFromFiniteColumn_) {
        localToWorld_ = parentMatrix * Mat4::TRS(localPosition_, localRotation_, localScale_);
        linearFromFiniteColumn_ = finiteColumn;
        return;
    }
    Mat4 moved;
    moved.SetColumn(3, localPosition_);
    for (int row = 0; row < 4; ++row) localToWorld_.m[12 + row] = ProductEntry(parentMatrix, moved, row, 3);
}

Mat4 Transform::LocalToWorld() const { return WorldMatrix(); }

Mat4 Transform::WorldToLocal() const { return InverseAffine(WorldMatrix()); }

Vec3 Transform::PositionUnderParent() const {
    position_ = MultiplyPoint(parent_->WorldMatrix(), localPosition_);
    stale_ &= ~kStalePosition;
    return position_;
}

// Roots keep their values too: a bit cleared here only after the parent's own
// keeps the marks of a chain in step.
Quat Transform::DeriveRotation() const {
    rotation_ = parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
    stale_ &= ~kStaleRotation;
    return rotation_;
}

Vec3 Transform::DeriveLossyScale() const {
    lossyScale_ = parent_ ? Scale(parent_->LossyScale(), localScale_) : localScale_;
    stale_ &= ~kStaleScale;
    return lossyScale_;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? Normalized(Inverse(parent_->Rotation()) * rotation) : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Transform::TransformPoint(Vec3 localPoint) const { return MultiplyPoint(LocalToWorld(), localPoint); }

Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const { return MultiplyPoint(WorldToLocal(), worldPoint); }

Vec3 Transform::TransformDirection(Vec3 localDirection) const { return Rotation() * localDirection; }

Vec3 Transform::Up() const { return Rotation() * Vec3::Up(); }

Vec3 Transform::Right() const { return Rotation() * Vec3::Right(); }

Vec3 Transform::Forward() const { return Rotation() * Vec3::Forward(); }

void Transform::Translate(Vec3 localOffset) { SetPosition(Position() + TransformDirection(localOffset)); }

// Moving under an inactive parent deactivates the subtree, and back out of one
// activates it again.
void Transform::SetParent(Transform* parent, bool keepWorldPlacement) {
    if (!Reparent(parent, keepWorldPlacement)) return;
    GameObject& object = GetGameObject();
    // Comes after the placement is settled, so whatever the lifecycle runs here sees the final
    // one.
    if (!object.IsPrototype()) GetCore().GetLifecycle().RefreshActive(object);
}

bool Transform::Reparent(Transform* parent, bool keepWorldPlacement) {
    // Moving under a descendant would close a loop, and walks up the parents, such as Root, would
    // never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return false;
    // Read before relinking, after which these values would derive from the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    Relink(parent);
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3::One();
        // Divides out the new parent's scale: world scale 6 under a parent of 2 becomes local 3.
        // An axis on which the parent is 0 cannot be divided out, so it takes the world scale as
        // it is.
        SetLocalScale({parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                       parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                       parentScale.z != 0 ? scale.z / parentScale.z : scale.z});
    }
    return true;
}

void Transform::DetachFromParent() {
    if (parent_) Relink(nullptr);
}

void Transform::Relink(Transform* parent) {
    GameObject& object = GetGameObject();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(siblings.begin() + siblingIndex_);
        // Children after the gap move down by one: taking index 1 out of four renumbers 1 to 2.
        // Taking the last child leaves an empty range.
        parent_->NumberChildren(siblingIndex_, static_cast<int>(siblings.size()) - 1);
    } else {
        object.GetScene().RemoveRoot(object);
    }
    parent_ = parent;
    siblingIndex_ = 0;
    if (parent_) {
        siblingIndex_ = static_cast<int>(parent_->children_.size());
        parent_->children_.push_back(this);
    } else {
        object.GetScene().AddRoot(object);
    }
    MarkWorldStale();
    object.RefreshBeingDestroyed();
}

// Follows names down from this transform. Empty parts and "." are skipped, so "Body//Arm" equals
// "Body/Arm", and an empty path gives this transform. Among children sharing a name the first is
// taken, and the others are not tried if the rest of the path fails.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty() || name == ".") continue;
        const auto& children = node->children_;
        const auto match = std::find_if(children.begin(), children.end(), [&](const Transform* child) {
            return child->GetGameObject().GetName() == name;
        });
        if (match == children.end()) return nullptr;
        node = *match;
    }
    return const_cast<Transform*>(node);
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const int from = siblingIndex_;
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    const auto place = [&](int at) { return siblings.begin() + at; };
    // Moving 1 to 3 turns A B C D into A C D B; moving 3 to 1 gives A D B C. Places outside that
    // range keep their children, so only the range is renumbered.
    if (from < to) {
        std::rotate(place(from), place(from + 1), place(to + 1));
    } else {
        std::rotate(place(to), place(from), place(from + 1));
    }
    parent_->NumberChildren(std::min(from, to), std::max(from, to));
}

void Transform::NumberChildren(int first, int last) {
    for (int at = first; at <= last; ++at) children_[at]->siblingIndex_ = at;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->parent_) {
        if (node == &ancestor) return true;
    }
    return false;
}

Transform& Transform::Root() {
    Transform* node = this;
    while (node->parent_) node = node->parent_;
    return *node;
}

// Reflection is given the fields themselves rather than the setters, so each one names the marking
// that its setter would do.
void Transform::Reflect(TypeBuilder<Transform>& type) {
    type.Name("Transform")
        .Field("localPosition", &Transform::localPosition_)
        .MarksStale(&Transform::MarkWorldStale)
        .Field("localRotation", &Transform::localRotation_)
        .MarksStale(&Transform::MarkWorldStale)
        .Field("localScale", &Transform::localScale_)
        .MarksStale(&Transform::MarkWorldStale);
}

}  // namespace engine
