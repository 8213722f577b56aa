#pragma once
// Everything the game keeps between runs, over the registry: player records, the high-score
// tables, the volumes and the chosen language. One Store lives as long as the host.

#include "platform/registry/registry.h"
#include "store/chosen_language.h"
#include "store/high_scores.h"
#include "store/players.h"
#include "store/volumes.h"

namespace quelt::store {

class Store {
 public:
  explicit Store(registry::Registry& registry)
      : registry_(registry), players_(registry), high_scores_(registry), volumes_(registry), language_(registry) {}

  registry::Registry& registry() { return registry_; }
  Players& players() { return players_; }
  HighScores& high_scores() { return high_scores_; }
  Volumes& volumes() { return volumes_; }
  ChosenLanguage& language() { return language_; }

 private:
  registry::Registry& registry_;
  Players players_;
  HighScores high_scores_;
  Volumes volumes_;
  ChosenLanguage language_;
};

}  // namespace quelt::store
