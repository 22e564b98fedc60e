/*
 * Draws packs without repeats by taking each chosen id out of the list, so asking for 30 packs
 * yields 26. packid and count stay parallel.
 */
#include "minigames/common/rules/packs.h"

#include "framework/util/list_extend.h"

namespace minigames {

AtlasData DrawAtlas(int packs, int kindNum, platform::Random& random) {
  std::vector<int> ids;
  for (int id = 1; id <= kParkPackCount; ++id) ids.push_back(id);
  AtlasData atlas;
  for (int i = 0; i < packs && !ids.empty(); ++i) {
    atlas.packid.push_back(ListExtend::PopRFast(ids, random));
    atlas.count.push_back(kindNum);
  }
  return atlas;
}

}  // namespace minigames
