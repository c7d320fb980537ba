/*
 * Looks members up by name from the type itself up through its bases, so the nearest declaration
 * hides one of the same name further up.
 */
#include "engine/reflect/TypeInfo.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const FieldInfo& field : type->fields) {
            if (field.name == fieldName) return &field;
        }
    }
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const OperationInfo& operation : type->operations) {
            if (operation.name == operationName) return &operation;
        }
    }
    return nullptr;
}

// Fields and operations are searched together, type by type. The result is the type whose cast
// gives the self pointer a field's functions expect, which may be a base.
const TypeInfo* TypeInfo::DeclaringType(std::string_view memberName) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const FieldInfo& field : type->fields) {
            if (field.name == memberName) return type;
        }
        for (const OperationInfo& operation : type->operations) {
            if (operation.name == memberName) return type;
        }
    }
    return nullptr;
}

}  // namespace engine
