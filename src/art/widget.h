#pragma once
// Buttons, check boxes, sliders, the text field, list rows and scroll bars in one style: leaf
// green and warm cream, with hover, pressed and disabled states.

#include <cairo.h>

#include "platform/movie/scene.h"

namespace quelt::art {

// How far a widget's shadow and glow may reach outside its box.
constexpr double kWidgetMargin = 12;

// Draws the widget at its box, in stage units.
void draw_widget(cairo_t* cr, const movie::Widget& w);

}  // namespace quelt::art
