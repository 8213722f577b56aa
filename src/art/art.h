#pragma once
// The game's own pictures, drawn as vectors at whatever scale the output needs. A picture is
// named as the movie names its sprites: `art` ("bug", "web", "tile", "gun", "background",
// "logo", "panel", "pointer", "icon", "line"; for the adventure and the endless game "track",
// "hud", "bar_frame", "bar", "banner", "slot", "launcher", "gauge", "arrow", "blast", the
// effects' "spark" and "flash", and for their map, victory and help "marker", "map_sign",
// "victory", "controls"), with `code` and `state` choosing the variant.

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace quelt::art {

// Draws the picture to fill (0, 0)-(w, h) of the context's user space; the caller scales the
// context from stage units to pixels. False, drawing nothing, for a picture we do not have.
bool draw(cairo_t* cr, std::string_view art, int code, int state, double w, double h);

// A colour in straight alpha, a byte a channel.
struct Flat {
  uint8_t r = 0, g = 0, b = 0, a = 255;
};
// The colour of a picture that is one colour all over (the darkening behind a menu), which a
// renderer may fill rather than draw: a full-screen picture of it would cost as much memory as
// the board it darkens. Nothing for every other picture.
std::optional<Flat> flat_colour(std::string_view art, int code);

}  // namespace quelt::art
