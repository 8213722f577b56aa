#include "platform/movie/scene.h"

namespace quelt::movie {

void Scene::add(Item item) { items.push_back(std::move(item)); }

}  // namespace quelt::movie
