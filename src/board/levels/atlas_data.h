#pragma once

#include <vector>

#include "platform/random.h"
#include "platform/reflect.h"

/// A board's tile set: the image packs it draws from and how many images of each. A tile kind is
/// pack id x 100 + image index, the index running from 1 to the number of images in a pack.
struct AtlasData {
  std::vector<int> packid;
  /// Parallel to `packid`.
  std::vector<int> count;

  /// For each pack, `count` consecutive images from a random start, wrapping past the last.
  std::vector<int> GetIndexs(platform::Random& random, int kindNum) const;
  /// Every image of every pack, in order.
  std::vector<int> GetFixedIndexs(int kindNum) const;
  /// Releases the cached sprites of every pack.
  void DeleteAtlas() const;

  RECORD(AtlasData, packid, count)
};

/// The sprite atlas of an image pack: "ImgPack/Img{0}".
std::string ImgPackAtlasPath(int packid);
