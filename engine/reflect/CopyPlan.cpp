/*
 * Turns a type's field list into a list of copy steps, then replays it for each clone. The
 * constructor walks from the type to its bases and measures offsets on the sample; Apply adds them
 * to the start of both objects. Fits must hold for both objects before Apply runs.
 */
#include "engine/reflect/CopyPlan.h"

#include "engine/reflect/TypeInfo.h"

#include <cstring>

namespace engine {

namespace {

const std::byte* BytesOf(const void* pointer) { return static_cast<const std::byte*>(pointer); }

}  // namespace

CopyPlan::CopyPlan(const TypeInfo& type, const TrackedObject& sample) : dynamicType_(&typeid(sample)) {
    const std::byte* object = BytesOf(&sample);
    for (const TypeInfo* owner = &type; owner; owner = owner->base) {
        // A declaring type's part need not start where the object does, so its address comes from
        // the cast.
        const std::byte* part = BytesOf(owner->cast(const_cast<TrackedObject*>(&sample)));
        for (const FieldInfo& field : owner->fields) {
            if (!field.serialized) continue;
            if (field.plainBytes)
                AddBytes(BytesOf(field.locate(part)) - object, field.plainBytes);
            else
                steps_.push_back({part - object, 0, &field});
        }
    }
}

// Neighbouring plain fields, one after the other in memory as in the list, are one run.
void CopyPlan::AddBytes(std::ptrdiff_t offset, std::size_t bytes) {
    if (!steps_.empty()) {
        Step& last = steps_.back();
        // Plain fields of 4 bytes at offsets 16 and 20 become one step of 8 bytes at 16. Padding,
        // a skipped field or a codec step in between starts a new step.
        if (!last.field && last.offset + static_cast<std::ptrdiff_t>(last.bytes) == offset) {
            last.bytes += bytes;
            return;
        }
    }
    steps_.push_back({offset, bytes, nullptr});
}

void CopyPlan::Apply(const TrackedObject& source, TrackedObject& destination, CopyContext& context) const {
    const std::byte* from = BytesOf(&source);
    auto* to = reinterpret_cast<std::byte*>(&destination);
    for (const Step& step : steps_) {
        if (step.field)
            step.field->copy(from + step.offset, to + step.offset, context);
        else
            std::memcpy(to + step.offset, from + step.offset, step.bytes);
    }
}

}  // namespace engine
