#pragma once

#include "platform/BibliothequeDynamique.h"

#include <QString>

#include <SDL.h>
#include <SDL_mixer.h>

namespace plateforme {

// The functions of SDL2 and SDL2_mixer the sound device calls, listed once: the table's members
// and their resolution are both written from this list.
#define QUILLANE_FONCTIONS_SDL(F)                                                                            \
    F(SDL_InitSubSystem)                                                                                     \
    F(SDL_QuitSubSystem)                                                                                     \
    F(SDL_GetError)                                                                                          \
    F(SDL_SetHint)                                                                                           \
    F(SDL_SetHintWithPriority)                                                                               \
    F(SDL_ResetHint)                                                                                         \
    F(SDL_GetCurrentAudioDriver)
#define QUILLANE_FONCTIONS_MIXER(F)                                                                          \
    F(Mix_OpenAudio)                                                                                         \
    F(Mix_CloseAudio)                                                                                        \
    F(Mix_Init)                                                                                              \
    F(Mix_Quit)                                                                                              \
    F(Mix_AllocateChannels)                                                                                  \
    F(Mix_QuerySpec)                                                                                         \
    F(Mix_LoadMUS)                                                                                           \
    F(Mix_FreeMusic)                                                                                         \
    F(Mix_PlayMusic)                                                                                         \
    F(Mix_HaltMusic)                                                                                         \
    F(Mix_PlayingMusic)                                                                                      \
    F(Mix_MusicDuration)                                                                                     \
    F(Mix_GetMusicPosition)                                                                                  \
    F(Mix_VolumeMusic)                                                                                       \
    F(Mix_LoadWAV)                                                                                           \
    F(Mix_FreeChunk)                                                                                         \
    F(Mix_PlayChannel)                                                                                       \
    F(Mix_HaltChannel)                                                                                       \
    F(Mix_Playing)

// The sound libraries are loaded when the first sound plays, not linked: they and theirs (decoders,
// sound servers) are half of the program's shared libraries and would slow every start and weigh
// on the memory of a program that may play no sound at all. The headers only give the types.
struct FonctionsSon {
    QUILLANE_FONCTIONS_SDL(QUILLANE_MEMBRE_FONCTION)
    QUILLANE_FONCTIONS_MIXER(QUILLANE_MEMBRE_FONCTION)
};

// Loads both libraries and fills every member of the table; "" on success, otherwise a French
// message saying what is missing, and the table is left empty.
QString ChargeBibliothequeSon(FonctionsSon& fonctions, const char* sdl, const char* mixer);

} // namespace plateforme
