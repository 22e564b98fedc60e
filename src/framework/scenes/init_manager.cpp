/*
 * OnCreate fills the static roots and the screen scale of SceneMgr, which OnStart then needs to
 * load the first screen.
 */
#include "framework/scenes/init_manager.h"

#include "board/tutorials/tutorials_control.h"
#include "engine/scene/register.h"
#include "framework/scenes/scene_mgr.h"

void InitManager::OnCreate() {
  Log::SetEnabled(false);
  SceneMgr::tfMainRoot = tfMainRoot;
  SceneMgr::tfTopRoot = tfTopRoot;
  SceneMgr::tfMainRoot3D = tfMainRoot3D;
  SceneMgr::pTutorials = pTutorials;
  // Widgets read SceneMgr::scale in their OnCreate, so it must be set before any screen is built.
  SceneMgr::SetBasicValues(node().At("MainCanvas"));
}

void InitManager::OnStart() { SceneMgr::LoadScene(sLoadScene); }

REGISTER_COMPONENT(InitManager, Component, tfMainRoot, tfTopRoot, tfMainRoot3D, pTutorials,
                   sLoadScene);
