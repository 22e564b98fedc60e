/*
 * Turns part and frame ids into picture keys and loads them into the widget's images. For the
 * player's own look it draws the stored values at start and then follows the manager's three
 * events, unless it is the editor's preview. Otherwise the owner hands in a look through SetAvatar
 * or the single setters.
 */
#include "economy/avatars/head_show.h"

#include "data/db.h"
#include "data/models/account.h"
#include "economy/avatars/head_mrg.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/async/async_load_image.h"
#include "framework/global.h"

void HeadShow::OnStart() {
  if (!isSelfUse) return;
  HeadMrg& mgr = *Global::pHeadMrg;
  UIGenderInit(mgr.GetGender());
  if (textName) textName->text = DB::Account->Name();
  if (isChangeDialog) return;
  onGender_ = mgr.OnGenderChange.Add(Owned(&HeadShow::UIGenderInit));
  onInfos_ = mgr.OnHeadInfoChange.Add(Owned(&HeadShow::SetHeadImage));
  // One frame id stands for two pictures, the ring and the disc behind it, so both are loaded
  // again.
  onFrame_ = mgr.OnHeadFrameChange.Add(Owned([this](int id) {
    SetHeadFrame(id);
    SetHeadBgImage(id);
  }));
}

void HeadShow::OnDestroy() {
  // Repeats the conditions of OnStart, so only handlers that were added are removed. The manager
  // may already be gone when the widget is destroyed.
  if (!isSelfUse || isChangeDialog || !Global::pHeadMrg) return;
  Global::pHeadMrg->OnGenderChange.Remove(onGender_);
  Global::pHeadMrg->OnHeadInfoChange.Remove(onInfos_);
  Global::pHeadMrg->OnHeadFrameChange.Remove(onFrame_);
}

void HeadShow::UIGenderInit(int gender) {
  const bool chosen = gender == 1 || gender == 2;
  if (defaultImage) defaultImage->SetActive(!chosen);
  if (chosen) return UIInit();
  for (const Ref<Image>& image : headImages) image->node().SetActive(false);
  headFrameImage->node().SetActive(false);
  headBgImage->node().SetActive(false);
}

void HeadShow::UIInit() {
  const HeadMrg& mgr = *Global::pHeadMrg;
  SetHeadImage(mgr.GetHeadInfos());
  SetHeadFrame(mgr.GetHeadFrame());
  SetHeadBgImage(mgr.GetHeadFrame());
}

// Stops at the shorter of the two lists. With three ids and five images, the last two keep their
// former pictures, and an empty list changes nothing.
void HeadShow::SetHeadImage(const std::vector<int>& infos) {
  for (size_t i = 0; i < infos.size() && i < headImages.size(); ++i)
    SetImageSprite(HeadMrg::GetHeadInfoSpriteWithId(infos[i]), headImages[i]);
}

void HeadShow::SetHeadFrame(int id) {
  SetImageSprite(HeadMrg::GetHeadFrameSpriteWithId(id), headFrameImage);
}

void HeadShow::SetHeadBgImage(int id) {
  SetImageSprite(HeadMrg::GetHeadBgSpriteWithHeadFrameId(id), headBgImage);
}

void HeadShow::SetAvatar(const Avatar& avatar, bool b_show_name) {
  if (defaultImage) defaultImage->SetActive(false);
  SetHeadImage(avatar.headInfo);
  SetHeadFrame(avatar.frame);
  SetHeadBgImage(avatar.frame);
  if (b_show_name) SetName(avatar.name);
}

void HeadShow::SetName(const std::string& name) {
  if (!textName) return;
  // An empty name clears the text but leaves the label's parent as it was, shown or hidden.
  if (!name.empty()) textName->node().parent()->SetActive(true);
  textName->text = name;
}

void HeadShow::SetImageSprite(const std::string& key, const Ref<Image>& image) {
  // Reusing the image's loader keeps later loads for one image on the same component.
  image->node().GetOrAdd<AsyncLoadImage>().Load(key);
}

REGISTER_COMPONENT(HeadShow, Component, headImages, headFrameImage, headBgImage, defaultImage,
                   isChangeDialog, textName, isSelfUse);
