#include "flow/loading/loading_scene.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/scene/register.h"
#include "framework/language/language_extend.h"

void LoadingScene::OnStart() {
  AddProgressMaxE({});
  _progresses();
  StartRoutine(RunFunction());
  anim->Play("into");
  anim->Queue("loop", Animator::Wrap::Loop);
}

void LoadingScene::AddProgressMaxE(Action<> action) {
  fMax += 1;
  funEnd.push_back(std::move(action));
}

void LoadingScene::_progresses() {
  imgProgress->fillAmount = fCur / fMax;
  LanguageExtend::SetLBy(textProgress, {std::floor(imgProgress->fillAmount * 100)});
}

Routine LoadingScene::RunFunction() {
  for (const Action<>& step : funEnd) {
    co_await Seconds(0.01);
    Guarded("start-up step", step);
    fCur += 1;
    _progresses();
  }
}

REGISTER_COMPONENT(LoadingScene, Component, imgProgress, textProgress, anim);
