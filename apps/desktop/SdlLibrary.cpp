/*
 * Starts SDL, SDL_ttf and SDL_image in turn and stops them in reverse. A constructor that throws
 * gets no destructor call, so a failed step first stops what had already started.
 */
#include "apps/desktop/SdlLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace desktop {

SdlLibrary::SdlLibrary() {
    // Touches arrive as touches; as mouse events too they would steer twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start the window system: ") + SDL_GetError());
    if (TTF_Init() != 0) {
        SDL_Quit();
        throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
    }
    // IMG_Init returns the ready formats as bits, so PNG's own bit is tested.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        TTF_Quit();
        SDL_Quit();
        throw std::runtime_error(std::string("cannot start the PNG writer: ") + IMG_GetError());
    }
}

SdlLibrary::~SdlLibrary() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

}  // namespace desktop
