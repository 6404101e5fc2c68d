/*
 * Wraps a few SDL calls behind the engine's system interface; the calls are independent, sharing
 * only the start count taken at construction and the folder path kept after its first successful
 * lookup.
 */
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "platform/PlatformText.h"

namespace tr {

SdlSystem::SdlSystem(bool headless) : m_headless(headless), m_start(SDL_GetPerformanceCounter()) {}

bool SdlSystem::OpenUrl(const std::string& url) {
    // Checked before the headless branch, so a refused address returns false there too.
    if (std::string why = WebAddressRefusal(url); !why.empty()) {
        Log::Error("open url refused (" + why + "): " + ShortAddress(url));
        return false;
    }
    if (m_headless) {
        Log::Info("open url: " + url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("open url " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

std::string SdlSystem::SystemLanguage() {
    std::string code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            std::string name = locales[0].language;
            // The country may be null; "pt" with "BR" becomes "pt-BR" before normalising.
            if (locales[0].country) name += std::string("-") + locales[0].country;
            code = NormaliseLocale(name);
        }
        SDL_free(locales);
    }
    // Also reached when normalising SDL's first locale gives nothing.
    if (code.empty()) code = LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
    return code;
}

std::string SdlSystem::DataFolder() {
    // A failed lookup leaves this empty, so the next call asks SDL again.
    if (!m_dataFolder.empty()) return m_dataFolder;
    char* path = SDL_GetPrefPath("TenRooms", "TenRooms");
    if (!path) {
        Log::Error(std::string("no per-user data folder: ") + SDL_GetError());
        return "";
    }
    m_dataFolder = path;
    SDL_free(path);
    // Stops at one character, so a bare "/" survives.
    while (m_dataFolder.size() > 1 && (m_dataFolder.back() == '/' || m_dataFolder.back() == '\\')) {
        m_dataFolder.pop_back();
    }
    return m_dataFolder;
}

double SdlSystem::Seconds() {
    // Subtracted as integers, before rounding to double: 25,000,000 ticks at 10,000,000 per second
    // give 2.5.
    auto ticks = static_cast<double>(SDL_GetPerformanceCounter() - m_start);
    return ticks / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace tr
