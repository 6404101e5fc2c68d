#pragma once
// The testers' console: collects every log line while enabled and shows them, coloured by kind,
// in a debug GUI window over the top quarter of the screen, with Clear, Close and Collapse.
#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/GuiPass.h"

namespace game {

class LogToScreen : public tr::Component, public tr::IGuiPass {
public:
    /// One collected line; type is the log kind's number (0 error, 1 assert, 2 warning, 3 log,
    /// 4 exception).
    struct Log {
        std::string message;
        std::string stackTrace;
        int type = 3;
    };
    /// A line as the console draws it; the message points into the collected lines.
    struct Line {
        std::string_view message;
        tr::Color colour;
    };
    /// A toolbar caption and the text shown while the pointer hovers it.
    struct Caption {
        const char* text;
        const char* tooltip;
    };

    /// When true, only the newest maxLogs lines are kept.
    bool restrictLogCount = false;
    int maxLogs = 1000;

    static constexpr Caption kClearCaption{"Clear", "Clear the contents of the console."};
    static constexpr Caption kCollapseCaption{"Collapse", "Hide repeated messages."};
    static constexpr Caption kCloseCaption{"Close", "Hide Consolo."};
    /// Line colour by log kind number.
    static constexpr std::array<tr::Color, 5> kKindColours{
        tr::Color{1, 0, 0, 1},                     // error
        tr::Color::White(),                        // assert
        tr::Color{1, 0.92156863f, 0.015686275f, 1},  // warning
        tr::Color::White(),                        // log
        tr::Color{1, 0, 0, 1},                     // exception
    };
    /// Colour of a kind's lines; white for a number outside 0..4.
    static tr::Color KindColour(int type);

    LogToScreen() = default;
    ~LogToScreen() override;

    /// Appends the line as the newest, then drops the oldest beyond maxLogs when restricted.
    /// While enabled this is the log's listener.
    void HandleLog(const std::string& message, const std::string& stackTrace, tr::LogKind kind);
    /// Empties the console; lines logged afterwards are collected as before.
    void Clear();
    /// Disables the component: nothing is drawn or collected until it is enabled again, when the
    /// lines it holds show again.
    void Close();

    /// Whether a line repeating the message of the line just before it is hidden.
    bool Collapse() const { return collapse; }
    void SetCollapse(bool on) { collapse = on; }
    /// The collected lines, oldest first.
    const std::deque<Log>& Logs() const { return logs; }
    /// The lines to draw, oldest first, with their kind's colour. With Collapse, a line whose
    /// message equals the previous line's (kinds not compared) is left out. Valid until the
    /// next change of the lines.
    std::vector<Line> VisibleLines() const;
    /// The window's rectangle in screen pixels (origin top-left): from Start, the full width and
    /// a quarter of the height (whole pixels) at the top; empty before.
    tr::Rect WindowRect() const { return windowRect; }

    /// Draws the console window: the lines, then the toolbar.
    void OnGui() override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TrimExcessLogs();
    void DrawLogsList();
    void DrawToolbar();

    std::deque<Log> logs;
    tr::Vec2 scrollPosition;
    bool collapse = false;
    tr::Rect windowRect;
    tr::Vec2 m_shownScroll;  // scrollPosition as the list last showed it
    int m_listener = 0;
};

}  // namespace game
