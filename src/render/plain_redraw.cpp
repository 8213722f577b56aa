/*
 * Draws a whole scene afresh, keeping no picture between calls. plain_redraw fits the stage to the
 * output, clears it and takes the items in scene order, so later ones cover earlier ones.
 * One-colour sprites may be filled directly; the rest go through put_made, which makes, copies and
 * destroys a texture for each. Presenting the result is left to the caller.
 */
#include "render/plain_redraw.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

#include "render/canvas.h"
#include "render/pictures.h"
#include "render/texture_cache.h"
#include "render/turned.h"

namespace quelt::render {

namespace {

// The item drawn into a texture of its own, put as the scene renderer puts it, and let go.
template <class Item>
void put_made(SDL_Renderer* renderer, const Pictures& pictures, const Item& it) {
  const CachedTexture t = pictures.make(it);
  if (!t.texture) return;
  Stamp at;
  // A text's place depends on its measured size, which make leaves in the texture's record.
  if constexpr (std::is_same_v<Item, movie::Text>) at = pictures.stamp(it, t);
  else at = pictures.stamp(it);
  // Turned as the scene renderer turns it.
  const CachedTexture turned =
      draws_in_memory(renderer) && !quarter_turn(at.turn) ? turned_copy(renderer, t, at.turn) : CachedTexture{};
  if (turned.texture) {
    // Keeps the centre where it was: a picture 100 wide that turns into one 140 wide starts 20
    // pixels further left. Its pixels are already turned, so the copy's turn is 0.
    const SDL_Rect dst{at.x + (t.w - turned.w) / 2, at.y + (t.h - turned.h) / 2, turned.w, turned.h};
    copy_texture(renderer, turned.texture, {}, dst, at.alpha, true, 0);
  } else {
    copy_texture(renderer, t.texture, {}, {at.x, at.y, t.w, t.h}, at.alpha, true, at.turn);
  }
  SDL_RenderFlush(renderer);  // the copy is made before its textures go
  SDL_DestroyTexture(t.texture);
  if (turned.texture) SDL_DestroyTexture(turned.texture);
}

}  // namespace

void plain_redraw(SDL_Renderer* renderer, const movie::Scene& scene) {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer, &ow, &oh);
  // The smaller ratio shows the whole stage: 1920 x 1080 gives min(2.4, 1.8) = 1.8, with bars of
  // 240 pixels left and right.
  const double scale = std::min(ow / double(kStageW), oh / double(kStageH));
  const int ox = static_cast<int>(std::lround((ow - kStageW * scale) / 2));
  const int oy = static_cast<int>(std::lround((oh - kStageH * scale) / 2));
  const Pictures pictures(renderer, scale, ox, oy);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderClear(renderer);
  // An output of no size ends here, already cleared.
  if (!(scale > 0)) return;
  // Nothing strays into the bars beside the stage.
  const SDL_Rect stage{ox, oy, pictures.px(kStageW), pictures.px(kStageH)};
  SDL_RenderSetClipRect(renderer, &stage);
  for (const movie::Item& item : scene.items)
    std::visit(
        [&](const auto& it) {
          if (!pictures.shows(it)) return;
          if constexpr (std::is_same_v<std::decay_t<decltype(it)>, movie::Sprite>) {
            if (const std::optional<Fill> f = pictures.fill_of(it)) return fill_rect(renderer, *f);
          }
          put_made(renderer, pictures, it);
        },
        item);
  // The clip is the renderer's own state and would otherwise limit later drawing.
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace quelt::render
