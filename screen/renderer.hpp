#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "screen/terminal.hpp"

// How many colours the terminal can show.
enum class ColorDepth { Ansi16, Cube256, TrueColor };

// Picks the colour depth from the environment's COLORTERM and TERM values.
ColorDepth ColorDepthFromEnvironment(const char* colorterm, const char* term);

// Turns frames into the escape sequences and UTF-8 text that draw them, writing only the
// cells that changed since the frame before. Knows nothing of the device it writes to.
class FrameRenderer {
public:
    explicit FrameRenderer(ColorDepth depth) : depth_(depth) {}

    // Appends to out what brings the terminal from the last frame to this one.
    void Render(const Frame& frame, std::string& out);
    // Forgets the last frame, so the next one is drawn in full (after a resize, say).
    void Invalidate() {
        valid_ = false;
        colours_ = -1;
    }

private:
    void AppendAttr(uint8_t attr, std::string& out);
    void MoveTo(const Page& page, int atRow, int atColumn, int row, int column, std::string& out) const;

    ColorDepth depth_;
    Page last_{};
    bool valid_ = false;
    int colours_ = -1;  // the attribute the terminal is drawing in now, -1 when not known
    bool cursorShown_ = false;
    int cursorRow_ = 0, cursorColumn_ = 0;
};
