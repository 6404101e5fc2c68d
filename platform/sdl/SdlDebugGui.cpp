#include "platform/sdl/SdlDebugGui.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <filesystem>

#include "backends/imgui_impl_sdl.h"
#include "backends/imgui_impl_sdlrenderer.h"
#include "engine/core/Log.h"
#include "platform/sdl/SdlVideo.h"

namespace tr {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

// ImGui's report of a Begin without End (or the like) becomes a warning line.
void LogRecovery(void*, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    Log::Warning(std::string("debug GUI: ") + text);
}

}  // namespace

SdlDebugGui::SdlDebugGui(SdlVideo& video) : m_video(video) {
    m_video.SetOverlay([this] { DrawOverlay(); }, [this] { return m_showing && m_context; });
}

SdlDebugGui::~SdlDebugGui() {
    m_video.SetOverlay({});
    if (!m_context) return;
    ImGui::SetCurrentContext(m_context);
    if (m_inFrame) ImGui::EndFrame();
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(m_context);
}

void SdlDebugGui::SetCjkFont(std::string file, int collectionIndex) {
    m_cjkFile = std::move(file);
    m_cjkIndex = collectionIndex;
}

bool SdlDebugGui::IsAvailable() const { return m_video.Renderer() != nullptr && !m_startFailed; }

bool SdlDebugGui::Start() {
    if (m_context) return true;
    if (!IsAvailable()) return false;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Log::Error("debug GUI: SDL video is not running");
        m_startFailed = true;
        return false;
    }
    ImGuiContext* previous = ImGui::GetCurrentContext();
    m_context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini beside the game
    io.LogFilename = nullptr;

    // The default font is tiny on a big screen: grow it (and the style) with the screen, but only
    // so far that a 100 pixel wide button still fits a word like "Collapse".
    Vec2 screen = m_video.ScreenSize();
    float scale = std::clamp(screen.y / 720.0f, 1.0f, 1.5f);
    ImFontConfig font;
    font.SizePixels = 13.0f * scale;
    io.Fonts->AddFontDefault(&font);
    std::error_code missing;
    if (!m_cjkFile.empty() && std::filesystem::is_regular_file(m_cjkFile, missing)) {
        // Into the same font: the log's Chinese lines draw in the game's CJK face, not as "?".
        ImFontConfig cjk;
        cjk.MergeMode = true;
        cjk.FontNo = m_cjkIndex;
        cjk.PixelSnapH = true;
        // A little larger than the pixel font's em, so ideographs stand as tall as its capitals.
        const float size = std::round(font.SizePixels * 1.2f);
        cjk.GlyphOffset.y = std::round((font.SizePixels - size) * 0.5f);
        io.Fonts->AddFontFromFileTTF(m_cjkFile.c_str(), size, &cjk, io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    }
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(scale);

    // Headless there is no window: the platform backend only reads events then.
    bool ok = ImGui_ImplSDL2_InitForSDLRenderer(m_video.Window()) && ImGui_ImplSDLRenderer_Init(m_video.Renderer());
    if (!ok) {
        Log::Error("debug GUI: ImGui's SDL backends did not start");
        ImGui::DestroyContext(m_context);
        m_context = nullptr;
        m_startFailed = true;
        ImGui::SetCurrentContext(previous);
        return false;
    }
    return true;
}

void SdlDebugGui::BeginFrame() {
    if (!Start()) return;
    ImGui::SetCurrentContext(m_context);
    if (m_inFrame) EndFrame();  // the previous frame was left open

    ImGuiIO& io = ImGui::GetIO();
    ImGui_ImplSDLRenderer_NewFrame();
    Vec2 pixels = m_video.ScreenSize();
    if (m_video.Window()) {
        ImGui_ImplSDL2_NewFrame();
        if (m_mouseSeen) io.MousePos = ImVec2(m_mouseX, m_mouseY);
        // The backend works in window units; the game's screen is the renderer's pixels.
        Vec2 window = m_video.WindowSize();
        if (window.x > 0 && window.y > 0 && io.MousePos.x != -FLT_MAX) {
            io.MousePos.x *= pixels.x / window.x;
            io.MousePos.y *= pixels.y / window.y;
        }
    } else {
        io.DeltaTime = kHeadlessFrame;
    }
    io.DisplaySize = ImVec2(pixels.x, pixels.y);
    io.DisplayFramebufferScale = ImVec2(1, 1);
    ImGui::NewFrame();
    m_inFrame = true;
}

void SdlDebugGui::EndFrame() {
    if (!m_context || !m_inFrame) return;
    ImGui::SetCurrentContext(m_context);
    ImGui::ErrorCheckEndFrameRecover(LogRecovery);
    ImGui::Render();
    m_inFrame = false;
    ImDrawData* data = ImGui::GetDrawData();
    m_showing = data && data->TotalVtxCount > 0;
}

void SdlDebugGui::DrawOverlay() {
    if (!m_showing || !m_context) return;
    ImGui::SetCurrentContext(m_context);
    if (ImDrawData* data = ImGui::GetDrawData()) ImGui_ImplSDLRenderer_RenderDrawData(data);
}

void SdlDebugGui::ProcessEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        SDL_Keycode key = event.key.keysym.sym;
        m_altHeld = key == SDLK_LALT || key == SDLK_RALT ? event.type == SDL_KEYDOWN : (event.key.keysym.mod & KMOD_ALT) != 0;
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        m_altHeld = false;
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE) {
        m_mouseSeen = false;
    } else if (event.type == SDL_MOUSEMOTION) {
        m_mouseSeen = true;
        m_mouseX = static_cast<float>(event.motion.x);
        m_mouseY = static_cast<float>(event.motion.y);
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        m_mouseSeen = true;
        m_mouseX = static_cast<float>(event.button.x);
        m_mouseY = static_cast<float>(event.button.y);
    }
    // While nothing shows, a press would wait in the backend and click whatever appears next.
    if (!m_context || !m_showing) return;
    ImGui::SetCurrentContext(m_context);
    ImGui_ImplSDL2_ProcessEvent(&event);
}

bool SdlDebugGui::TakesPress(Vec2 pixel) const {
    if (!m_showing || !m_context) return false;
    // A press with Alt held is the tools' (the live editor picks and drags with it), never the game's.
    if (m_altHeld) return true;
    const ImVec2 p(pixel.x, pixel.y);
    for (ImGuiWindow* w : m_context->Windows) {
        if (!w->Active || w->Hidden || (w->Flags & ImGuiWindowFlags_NoMouseInputs)) continue;
        if (w->OuterRectClipped.Contains(p)) return true;
    }
    return false;
}

}  // namespace tr
