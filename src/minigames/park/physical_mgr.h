#pragma once

#include "framework/prelude.h"

/// The park's energy: at most `maxPhysical`, one more each refill period while below it, also
/// for the time the game was closed. It lives on the park screen, and its countdown with it.
class PhysicalMgr final : public Component {
 public:
  /// The manager of the park screen that is showing, if any.
  static inline Ref<PhysicalMgr> instance;

  static int GetPhysical();
  static void SetPhysical(int value);
  static std::string GetPhysicalTime();
  static void SetPhysicalTime(const std::string& value);

  bool isFull() const { return GetPhysical() >= maxPhysical; }
  /// False, and nothing spent, when there is too little.
  bool DeductionPhysical(int num);
  /// Capped at the maximum; true when that fills it.
  bool AddPhysical(int num);
  /// One period has run out.
  void AddPhysicalOne();
  /// Credits the time away, once.
  void InitPysical();
  void SetTimer();

  int maxPhysical = 5;
  int neddPhysicalTime = 1800;
  Event<int> OnPhysicalChange;
  Event<std::string> OnPhysicalTimeProgress;

 protected:
  void OnCreate() override;
  void OnUpdate(float deltaTime) override;

 private:
  bool isTime = false;
  bool isInit = false;
  Tween tweener;
};
