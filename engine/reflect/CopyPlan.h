#pragma once

#include "engine/core/TrackedObject.h"

#include <cstddef>
#include <typeinfo>
#include <vector>

namespace engine {

class CopyContext;
struct FieldInfo;
struct TypeInfo;

// How a clone copies the registered fields of one component or asset type, worked
// out once from a first object of the type: where each declaring type's part sits,
// and which fields are plain bytes, copied in runs without a call or a cast. The
// copies happen in the order of the fields, base fields last, as field by field.
class CopyPlan {
public:
    CopyPlan(const TypeInfo& type, const TrackedObject& sample);

    // Both objects must be of the dynamic type the plan was made from.
    bool Fits(const TrackedObject& object) const { return &typeid(object) == dynamicType_; }
    void Apply(const TrackedObject& source, TrackedObject& destination, CopyContext& context) const;

private:
    struct Step {
        std::ptrdiff_t offset = 0;         // of the bytes, or of the declaring type's part the field takes
        std::size_t bytes = 0;             // a run of plain bytes when `field` is null
        const FieldInfo* field = nullptr;  // copied through its codec
    };

    void AddBytes(std::ptrdiff_t offset, std::size_t bytes);

    const std::type_info* dynamicType_;
    std::vector<Step> steps_;
};

}  // namespace engine
