/*
 * Relays the LoginFinishReadData event to DBMgr, which handles each fetched profile once, so a
 * further listener's call returns at once.
 */
#include "data/sign_in/login_finish_listen.h"

#include "data/sign_in/db_mgr.h"
#include "engine/scene/register.h"
#include "framework/events/dispatcher_mgr.h"

void LoginFinishListen::OnStart() {
  DispatcherMgr::On("LoginFinishReadData", this, &LoginFinishListen::LoginFinishReadData);
}

void LoginFinishListen::LoginFinishReadData(const Json& data) {
  DBMgr::I().LoginFinishReadData(data);
}

REGISTER_COMPONENT(LoginFinishListen, Component);
