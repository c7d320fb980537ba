/*
 * Supplies the machine's own object, or one of its components, as a value. OnRead resolves the
 * component name to a type once, and Evaluate searches the object's components for that type on
 * each read.
 */
#include "engine/script/ThisNode.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/script/ScriptCall.h"

#include <array>

namespace engine {

namespace {
constexpr std::array kPorts{ScriptPort{"value", ScriptPort::Kind::ValueOut}};
}

std::span<const ScriptPort> ThisNode::Ports() const { return kPorts; }

Value ThisNode::Evaluate(const ScriptCall& call, std::string_view /*output*/) const {
    GameObject& self = call.Self();
    if (!componentType_) return Ref<TrackedObject>(&self);
    for (const auto& candidate : self.Components()) {
        // IsA also accepts derived types, so the first component in the object's order that fits
        // is taken.
        if (candidate->GetType().IsA(*componentType_)) return Ref<TrackedObject>(candidate.get());
    }
    call.WarnOnce("the object has no " + componentType_->name);
    return {};
}

void ThisNode::OnRead(ReadContext& context, const std::string& pointer) {
    if (component.empty()) return;
    componentType_ = context.Types().FindByName(component);
    // After an error the type is null again, so Evaluate passes out the object itself, as if no
    // component were named.
    if (!componentType_ || componentType_->kind != TypeKind::Component) {
        componentType_ = nullptr;
        context.Error(pointer + "/component", "expected a component type, '" + component + "' is not one");
    }
}

void ThisNode::Reflect(TypeBuilder<ThisNode>& type) {
    type.Name("This").Base<ScriptNode>().Field("component", &ThisNode::component);
}

}  // namespace engine
