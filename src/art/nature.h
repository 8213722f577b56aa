#pragma once
// Pieces of the garden that the backgrounds are made of, in stage units.

#include <cairo.h>

#include <functional>

#include "art/paint.h"

namespace quelt::art {

// Paints soft, edgeless things (glows, blotches, the vignette) at a quarter of the output's
// resolution and lays them over the picture smoothly scaled: they look the same and cost a
// sixteenth. Never for anything with an edge.
void soft_layer(cairo_t* cr, double w, double h, const std::function<void(cairo_t*)>& paint);

void vertical_wash(cairo_t* cr, double w, double h, Rgb top, Rgb bottom);
void vignette(cairo_t* cr, double w, double h, Rgb c, double alpha);
void light_rays(cairo_t* cr, double x, double y, double length, int count, double alpha, uint32_t seed);
void bokeh(cairo_t* cr, double w, double h, int count, Rgb c, double alpha, double rmax, uint32_t seed);
void hill(cairo_t* cr, double w, double h, double top, double swell, Rgb near, Rgb far, uint32_t seed);
void grass_blades(cairo_t* cr, double w, double baseline, double height, int count, Rgb dark, Rgb light, uint32_t seed);
// A leaf from its stalk at (x, y), pointing along `angle`, with its midrib and veins.
void leaf(cairo_t* cr, double x, double y, double length, double width, double angle, Rgb c);
void leaf_shadow(cairo_t* cr, double x, double y, double length, double width, double angle, double alpha);
void daisy(cairo_t* cr, double x, double y, double r, Rgb petals, Rgb centre, double turn);
void clover(cairo_t* cr, double x, double y, double r, double turn, Rgb c);
void fireflies(cairo_t* cr, double w, double h, int count, uint32_t seed);
// Soft blotches of lighter and darker ground, so a flat colour reads as earth, grass or water.
void mottle(cairo_t* cr, double w, double h, int count, Rgb c, double rmin, double rmax, double alpha, uint32_t seed);

}  // namespace quelt::art
