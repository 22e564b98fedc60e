/*
 * Offers a login that stops after the platform's leg: the token is dropped and the answer only
 * closes the waiting overlay. When DBMgr forbids the cloud, it goes to LoginTest instead, which
 * signs in with a made-up user id.
 */
#include "services/login/sdk_login_legacy.h"

#include "data/sign_in/db_mgr.h"
#include "data/storage.h"
#include "engine/scene/register.h"
#include "framework/scenes/scene_mgr.h"
#include "services/cloud/sdk_firebase_auth.h"
#include "services/login/own_server_login.h"

namespace {
constexpr auto Facebook = Authentication::PlatformType::Facebook;
}  // namespace

void SdkLOGIN::OnCreate() {
  // The first component stays the shared one; later copies do not replace it.
  if (!instance) instance = *this;
}

void SdkLOGIN::LoginTest(const std::string& tag) {
  // Does nothing while the cloud may be used. Otherwise the tag "google" stores the id
  // "ReloginTest_google" before LoginAfter runs.
  if (DBMgr::I().bCanUseFirebase) return;
  Storage::SetEditorUserID("ReloginTest_" + tag);
  DBMgr::I().pFirestore.LoginAfter(tag);
}

void SdkLOGIN::Login(Authentication::PlatformType platform) {
  SceneMgr::OpenWaiting(-1, 0);
  if (!DBMgr::I().bCanUseFirebase) return LoginTest(platform == Facebook ? "facebook" : "google");
  if (SdkFirebaseAuth::getUserInfo()) SdkFirebaseAuth::SignOut(false);
  // The activity's answer, or its absence, closes the overlay again.
  Authentication::OwnServerLogin::Instance().Login(
      platform,
      Authentication::OwnServerLogin::FinishedCallback(
          [](bool, Authentication::PlatformType, std::string) { SceneMgr::CloseWaiting(); }),
      nullptr);
}

REGISTER_COMPONENT(SdkLOGIN, Component);
