#pragma once
// The look every screen of the game shares: the menu background with its bugs, panels, titles and
// captions, used by the menus, the games and their panels alike.

#include <string>

#include "platform/movie/scene.h"

namespace quelt::shell::look {

inline constexpr movie::Color kTitle{255, 230, 150, 255};
inline constexpr movie::Color kText{250, 244, 225, 255};
inline constexpr movie::Color kDim{235, 228, 205, 255};
inline constexpr movie::Color kHighlight{255, 200, 60, 110};
inline constexpr movie::Color kOnMeadow{46, 88, 28, 255};  // text straight on the menu background

// Text that must show whole shrinks no smaller than this, and wraps instead.
inline constexpr double kSmallestReadable = 12;

// The stage-filling menu background and the bugs that sit about it; `frame` lets one fidget now and then.
void backdrop(movie::Scene& scene, long frame);
// The backdrop's look on `frame` for movie::PictureMemo: the same while every bug sits still.
long backdrop_look(long frame);

// A dialog panel with its title across the top.
void panel(movie::Scene& scene, const movie::Rect& box, const std::string& title);
// A screen of its own: the backdrop, and a panel on it.
void dialog_screen(movie::Scene& scene, long frame, const movie::Rect& box, const std::string& title);

// A line of text in the body colour.
void caption(movie::Scene& scene, const std::string& text, const movie::Rect& box, double size = 18,
             movie::Align align = movie::Align::center, movie::Color color = kText);

// The game's name in large letters.
void game_title(movie::Scene& scene, const movie::Rect& box);

// A bug picture: a bug code of the games, turned by `rotation` degrees.
void bug(movie::Scene& scene, int code, const movie::Rect& box, double rotation = 0);

}  // namespace quelt::shell::look
