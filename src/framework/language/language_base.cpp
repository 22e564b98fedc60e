/*
 * Components that fill their node from a language key and subscribe to LanguageManager for
 * changes. OnCreate does the first fill and registers OnSet as the handler; SetEventFunc swaps in
 * another function, and destruction unsubscribes. The derived classes supply only OnSet.
 */
#include "framework/language/language_base.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "framework/language/language_extend.h"
#include "framework/language/language_manager.h"

namespace Language {

void LanguageBase::CheckTemplate() {
  if (!key.empty() && !LanguageManager::Instance().GetLanguageDataByKey(key))
    throw std::logic_error("missing language key " + key);
}

void LanguageBase::OnCreate() {
  // Parents are created first, and a hidden node later still: the code may have got here already,
  // and a text that it has filled must not fall back to its bare format.
  if (!bAwake || _funcEvent) return;
  const auto* text = node().Get<Text>();
  // A text that is already there is kept for now, but the handler below still refills it on the
  // next language change.
  if (!text || text->text.empty()) OnSet();
  SetEventFunc(Owned(&LanguageBase::OnSet));
}

void LanguageBase::SetEventFunc(Action<> func) {
  // Unsubscribing first keeps at most one handler per component, however often the function is
  // replaced.
  RemoveFunc();
  _funcEvent = std::move(func);
  nHandler = LanguageManager::Instance().AddEventHandler(Owned(&LanguageBase::ExecuteEventFunc));
}

void LanguageBase::RemoveFunc() {
  // 0 means not subscribed. The exchange resets the number, so a second call does nothing.
  if (nHandler != 0) LanguageManager::Instance().RemoveEventHandler(std::exchange(nHandler, 0));
}

// Fills at once but does not subscribe; with bAwake off, later changes need SetEventFunc.
void LanguageBase::SetContents(const std::string& theLanguageContentKey) {
  key = theLanguageContentKey;
  OnSet();
}

void LanguageText::OnSet() { LanguageExtend::SetLBy(node().Require<Text>()); }

void LanguageImage::OnSet() { LanguageExtend::SetLBy(node().Require<Image>()); }

void LanguagePrefab::OnSet() {
  const std::string path = LanguageManager::Instance().GetPrefab(key);
  if (path.empty()) return;
  // The new copy is made before the old one is destroyed, and a key without a prefab leaves the
  // old one in place.
  Node& copy = Instantiate(path, node());
  if (targetTransform) targetTransform->Destroy();
  targetTransform = copy;
}

}  // namespace Language

REGISTER_COMPONENT(Language::LanguageBase, Component, key, bAwake);
REGISTER_COMPONENT(Language::LanguageText, Language::LanguageBase);
REGISTER_COMPONENT(Language::LanguageImage, Language::LanguageBase);
REGISTER_COMPONENT(Language::LanguagePrefab, Language::LanguageBase, targetTransform);
