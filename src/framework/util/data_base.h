#pragma once

#include <map>

#include "engine/draw/sprite.h"
#include "framework/prelude.h"

/// Tables that a template fills, read only at run time. A text asset is the path of a packaged
/// text.
using STextAssetDictionary = std::map<std::string, std::string>;
using SSpriteAssetDictionary = std::map<std::string, Sprite>;
using ITextAssetDictionary = std::map<int, std::string>;

/// Two values that a template carries for whoever reads them.
class DataBase final : public Component {
 public:
  int nParam = 0;
  std::string sParam;
};
