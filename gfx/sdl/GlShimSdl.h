// Binds the drawing state machine to an SDL2 renderer.
#pragma once

struct SDL_Renderer;

// Creates the SDL backend for renderer and attaches it; false when renderer is null.
bool glShimBindSdl(SDL_Renderer* renderer);
// Destroys every slot texture and detaches; call before SDL_DestroyRenderer.
void glShimUnbindSdl();
// After SDL_RENDER_DEVICE_RESET or SDL_RENDER_TARGETS_RESET: the renderer forgot its viewport and
// clip, so they are sent again at the next draw. The textures are reloaded by the caller.
void glShimSdlRenderReset();
