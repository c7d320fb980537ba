/*
 * Fills a type table with the interface's components and their one enumeration, after the render
 * and camera types have gone into the same table.
 */
#include "engine/ui/UiTypes.h"

#include "engine/camera/CameraTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types) {
    RegisterRenderTypes(types);
    RegisterCameraTypes(types);
    // Each string is the name its enumerator goes by in the table, so a value added to
    // TextAlignment needs its own pair here. The nine names form a grid of three rows by three
    // columns, listed row by row.
    types.RegisterEnum<TextAlignment>("TextAlignment", {{"UpperLeft", TextAlignment::UpperLeft},
                                                        {"UpperCenter", TextAlignment::UpperCenter},
                                                        {"UpperRight", TextAlignment::UpperRight},
                                                        {"MiddleLeft", TextAlignment::MiddleLeft},
                                                        {"MiddleCenter", TextAlignment::MiddleCenter},
                                                        {"MiddleRight", TextAlignment::MiddleRight},
                                                        {"LowerLeft", TextAlignment::LowerLeft},
                                                        {"LowerCenter", TextAlignment::LowerCenter},
                                                        {"LowerRight", TextAlignment::LowerRight}});
    types.Register<Canvas>();
    types.Register<UiRect>();
    // Graphic and, below, Selectable have no include of their own here and come in through another
    // header. Each is registered ahead of the concrete widgets.
    types.Register<Graphic>();
    types.Register<Image>();
    types.Register<Text>();
    types.Register<Selectable>();
    types.Register<Button>();
    types.Register<Toggle>();
    types.Register<ToggleGroup>();
    types.Register<Slider>();
}

}  // namespace engine
