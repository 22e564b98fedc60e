/*
 * Applies the current festival's look to a screen object once, in OnCreate. Each component asks
 * Matching for the entry of the one festival that Current picks, and leaves the object as it is
 * when there is none. Images and decorations are found by a path made of the festival's name and
 * the entry's name.
 */
#include "economy/festival/festival_skins.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"

namespace Festival {
namespace {

template <class Entry>
const Entry* Matching(const std::vector<Entry>& intos) {
  // The match is exact: an entry for None serves days without a festival and is no fallback for a
  // festival that lacks an entry.
  const FestivalType type = Current();
  for (const Entry& entry : intos)
    if (entry.type == type) return &entry;
  return nullptr;
}

std::string SkinPath(FestivalType type, const std::string& name) {
  // For Halloween and the name "bg" this gives "Festival/Halloween/bg".
  return "Festival/" + EnumName(type) + "/" + name;
}

}  // namespace

FestivalType Current() {
  // The front is there even on ordinary days, since GetFestival ends its list with None.
  return static_cast<FestivalType>(FestivalMgr::Instance().GetFestival().front());
}

void FestivalHide::OnCreate() {
  if (const Entry* entry = Matching(intos)) node().SetActive(!entry->isHide);
}

void FestivalPos::OnCreate() {
  if (const Entry* entry = Matching(intos)) node().anchoredPosition = entry->pos;
}

void FestivalImage::OnCreate() {
  const Entry* entry = Matching(intos);
  if (!entry) return;
  node().SetActive(!entry->isHide);
  if (entry->isHide) return;
  // Position and scale are set before the sprite is looked up, so they apply even if it is
  // missing.
  if (entry->pos != Vec2()) node().anchoredPosition = entry->pos;
  if (entry->scaleValue != 0) node().scale = {entry->scaleValue, entry->scaleValue};
  Image* image = node().Get<Image>();
  const Sprite sprite = Sprite::Find(SkinPath(entry->type, entry->name));
  if (!image || !sprite) return;
  // White takes away the tint meant for the ordinary sprite, so the skin shows its own colours.
  image->color = Color::White();
  image->sprite = sprite;
  if (entry->isSetNativeSize) image->SetNativeSize();
}

void FestivalOutlineAndShadow::OnCreate() {
  const Entry* entry = Matching(intos);
  if (!entry) return;
  if (entry->myText) entry->myText->color = entry->textColor;
  if (entry->myOutline) entry->myOutline->outlineColor = entry->outlineColor;
  if (entry->myShadow) entry->myShadow->shadowColor = entry->shadownColor;
}

void FestivalPrefab::OnCreate() {
  const Entry* entry = Matching(intos);
  if (!entry) return;
  const std::string path = SkinPath(entry->type, entry->name);
  // Checked before the old decoration is destroyed, so a missing template leaves that one in
  // place.
  if (!HasTemplate(path)) {
    Log::Error("There is no decoration " + entry->name + " for " + EnumName(entry->type));
    return;
  }
  if (target) target->Destroy();
  Node& copy = Instantiate(path, node());
  copy.SetSiblingIndex(entry->index);
  target = copy;
}

}  // namespace Festival

REGISTER_COMPONENT(Festival::FestivalHide, Component, intos);
REGISTER_COMPONENT(Festival::FestivalPos, Component, intos);
REGISTER_COMPONENT(Festival::FestivalImage, Component, intos);
REGISTER_COMPONENT(Festival::FestivalOutlineAndShadow, Component, intos);
REGISTER_COMPONENT(Festival::FestivalPrefab, Component, intos, target);
