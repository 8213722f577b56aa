/*
 * Writes tab-separated records: dump_scene visits the items in order with one Dumper, whose
 * overload for the item's type picks the leading word and the trailing fields, and line() puts the
 * frame number and rectangle between them.
 */
#include "host/scene_dump.h"

#include <cstdio>
#include <string>

#include "host/trace_line.h"

namespace quelt::host {

namespace {

using movie::Rect;

// Two hex digits a component, alpha last: {212, 208, 200, 255} becomes "#d4d0c8ff", which with its
// terminator takes 10 of the 16 bytes.
std::string color(const movie::Color& c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
  return text;
}

const char* kind_name(movie::WidgetKind k) {
  switch (k) {
    case movie::WidgetKind::button: return "button";
    case movie::WidgetKind::check_box: return "check_box";
    case movie::WidgetKind::slider: return "slider";
    case movie::WidgetKind::text_field: return "text_field";
    case movie::WidgetKind::list_row: return "list_row";
    case movie::WidgetKind::scroll_bar: return "scroll_bar";
  }
  return "widget";
}

std::string flags(const movie::Widget& w) {
  std::string s = w.enabled ? "enabled" : "disabled";
  if (w.checked) s += ",checked";
  if (w.hover) s += ",hover";
  if (w.pressed) s += ",pressed";
  if (w.focused) s += ",focused";
  return s;
}

struct Dumper {
  std::ostream& out;
  std::string f;

  // The views in `rest` may point into temporaries made at the call, which live until it returns,
  // so they must not be kept.
  void line(const char* kind, const Rect& r, std::initializer_list<std::string_view> rest) {
    out << kind << '\t' << f << '\t' << format_coordinate(r.x) << '\t' << format_coordinate(r.y) << '\t'
        << format_coordinate(r.w) << '\t' << format_coordinate(r.h);
    for (std::string_view field : rest) out << '\t' << escape_field(field);
    out << '\n';
  }

  void operator()(const movie::Text& t) { line("text", t.box, {t.text}); }
  void operator()(const movie::Widget& w) {
    // A widget's line starts with "button" whatever its kind; the kind itself is the second field
    // after the rectangle.
    line("button", w.box,
         {w.label, kind_name(w.kind), flags(w), format_coordinate(w.value), format_coordinate(w.extent)});
  }
  void operator()(const movie::Sprite& s) {
    line("sprite", s.box,
         {s.art, std::to_string(s.code), std::to_string(s.state), format_coordinate(s.rotation),
          format_coordinate(s.alpha)});
  }
  void operator()(const movie::Shape& s) { line("rect", s.box, {color(s.fill), color(s.stroke)}); }
};

}  // namespace

void dump_scene(const movie::Scene& scene, long frame, std::ostream& out) {
  Dumper d{out, std::to_string(frame)};
  for (const auto& item : scene.items) std::visit(d, item);
}

}  // namespace quelt::host
