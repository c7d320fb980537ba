/*
 * Emits a label as a single text item and registers its authored fields for reflection.
 */
#include "engine/ui/Text.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void Text::AppendDrawItems(const UiFrame& frame, DrawItemSink& out) const {
    UiDrawItem& item = out.Add(UiDrawKind::Text, frame.rect, DrawColor());
    item.text = text_;
    item.alignment = alignment_;
    // The rect is in screen pixels, so the size is scaled to match: 40 at scale 0.5 asks for 20.
    const TextLayout::Result& laidOut = layout_.Arrange(text_, fontSize_ * frame.scale, frame.rect.Size(), alignment_);
    item.fontSize = laidOut.fontSize;
    laidOut.PlaceAt(frame.rect.min, item.lines);
}

void Text::Reflect(TypeBuilder<Text>& type) {
    type.Name("Text")
        .Base<Graphic>()
        .Field("text", &Text::text_)
        .Field("fontSize", &Text::fontSize_)
        .Field("alignment", &Text::alignment_);
}

}  // namespace engine
