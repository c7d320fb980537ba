#include "engine/ui/Text.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void Text::AppendDrawItems(const UiFrame& frame, std::vector<UiDrawItem>& out) const {
    UiDrawItem item;
    item.kind = UiDrawKind::Text;
    item.rect = frame.rect;
    item.color = DrawColor();
    item.text = text_;
    item.fontSize = fontSize_ * frame.scale;
    item.alignment = alignment_;
    out.push_back(std::move(item));
}

void Text::Reflect(TypeBuilder<Text>& type) {
    type.Name("Text")
        .Base<Graphic>()
        .Field("text", &Text::text_)
        .Field("fontSize", &Text::fontSize_)
        .Field("alignment", &Text::alignment_);
}

}  // namespace engine
