/*
 * Expands a tile set into kind numbers, a random run per pack or the full list, and names or drops
 * the packs' sprite atlases.
 */
#include "board/levels/atlas_data.h"

#include <fmt/core.h>

#include "framework/loading/load_mgr.h"

std::vector<int> AtlasData::GetIndexs(platform::Random& random, int kindNum) const {
  std::vector<int> kinds;
  for (size_t i = 0; i < packid.size(); ++i) {
    const int start = random.Range(0, kindNum);
    // A pack without a count adds no kinds but still uses up one random draw.
    const int wanted = i < count.size() ? count[i] : 0;
    for (int j = 0; j < wanted; ++j) {
      int image = start + j;
      // With `kindNum` 10, a start of 8 and a count of 4 give images 9, 10, 1 and 2.
      if (image >= kindNum) image -= kindNum;
      kinds.push_back(packid[i] * 100 + image + 1);
    }
  }
  return kinds;
}

std::vector<int> AtlasData::GetFixedIndexs(int kindNum) const {
  std::vector<int> kinds;
  for (const int pack : packid)
    for (int image = 1; image <= kindNum; ++image) kinds.push_back(pack * 100 + image);
  return kinds;
}

void AtlasData::DeleteAtlas() const {
  for (const int pack : packid) LoadMgr::DeleteAtlas(ImgPackAtlasPath(pack));
}

std::string ImgPackAtlasPath(int packid) { return fmt::format("ImgPack/Img{}", packid); }
