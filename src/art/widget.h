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

// The widget's label is too long for it even at the smallest size a label is set in, so that its
// end gives way to an ellipsis.
bool label_cut_short(const movie::Widget& w);

}  // namespace quelt::art
