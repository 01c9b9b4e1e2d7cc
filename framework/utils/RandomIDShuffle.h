// An endless shuffled sequence of ids: serves a permutation in order and reshuffles when it is
// used up. Kept in memory only.
#pragma once

#include <vector>

#include "engine/core/TypeName.h"

namespace Modules::Utils {

class RandomIDShuffle {
 public:
  int Current = 0;
  std::vector<int> IDS;

  explicit RandomIDShuffle(int amount);          // ids 0..amount-1
  explicit RandomIDShuffle(std::vector<int> ids);

  int Next();

 private:
  void Shuffle();
};

}  // namespace Modules::Utils

LF_TYPE_NAME(Modules::Utils::RandomIDShuffle, "Modules.Utils.RandomIDShuffle");
