#pragma once

#include "framework/prelude.h"

namespace Language {

/// Fills its node from a language key, and again whenever the language changes.
class LanguageBase : public Component {
 public:
  /// Runs on a language change in place of the plain refill.
  void SetEventFunc(Action<> func);
  void ExecuteEventFunc() { _funcEvent(); }
  void SetContents(const std::string& theLanguageContentKey);

  /// Empty leaves the node to the code.
  std::string key;
  bool bAwake = true;

 protected:
  virtual void OnSet() {}
  void CheckTemplate() override;
  void OnCreate() override;
  void OnDestroy() override { RemoveFunc(); }

 private:
  void RemoveFunc();

  Action<> _funcEvent;
  int nHandler = 0;
};

class LanguageText final : public LanguageBase {
 protected:
  void OnSet() override;
};

class LanguageImage final : public LanguageBase {
 protected:
  void OnSet() override;
};

class LanguagePrefab final : public LanguageBase {
 public:
  /// The copy that is shown now.
  Ref<Node> targetTransform;

 protected:
  void OnSet() override;
};

}  // namespace Language
