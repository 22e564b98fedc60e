#pragma once

#include <string>
#include <vector>

#include "economy/festival/festival_mgr.h"
#include "framework/prelude.h"

// Small components that give a screen object the look of the festival running when the object is
// created. Each holds at most one entry per festival; None may give the ordinary look.

namespace Festival {

/// The festival whose skin applies now.
FestivalType Current();

class FestivalHide final : public Component {
 public:
  struct Entry {
    FestivalType type = FestivalType::None;
    bool isHide = false;
    RECORD(Entry, type, isHide)
  };
  std::vector<Entry> intos;

 protected:
  void OnCreate() override;
};

class FestivalPos final : public Component {
 public:
  struct Entry {
    FestivalType type = FestivalType::None;
    Vec2 pos;
    RECORD(Entry, type, pos)
  };
  std::vector<Entry> intos;

 protected:
  void OnCreate() override;
};

class FestivalImage final : public Component {
 public:
  struct Entry {
    FestivalType type = FestivalType::None;
    std::string name;
    /// (0, 0) keeps the position.
    Vec2 pos;
    /// 0 keeps the scale.
    float scaleValue = 0;
    bool isHide = false;
    bool isSetNativeSize = true;
    RECORD(Entry, type, name, pos, scaleValue, isHide, isSetNativeSize)
  };
  std::vector<Entry> intos;

 protected:
  void OnCreate() override;
};

class FestivalOutlineAndShadow final : public Component {
 public:
  struct Entry {
    FestivalType type = FestivalType::None;
    Ref<Text> myText;
    Color textColor;
    Ref<Text> myOutline;
    Color outlineColor;
    Ref<Text> myShadow;
    Color shadownColor;
    RECORD(Entry, type, myText, textColor, myOutline, outlineColor, myShadow, shadownColor)
  };
  std::vector<Entry> intos;

 protected:
  void OnCreate() override;
};

class FestivalPrefab final : public Component {
 public:
  struct Entry {
    FestivalType type = FestivalType::None;
    std::string name;
    int index = 0;
    RECORD(Entry, type, name, index)
  };
  std::vector<Entry> intos;
  /// The decoration placed now.
  Ref<Node> target;

 protected:
  void OnCreate() override;
};

}  // namespace Festival
