/*
 * Advances the shared player and then takes its picture, so a newly decoded one shows in the same
 * frame.
 */
#include "standins/video/video_screen.h"

#include "engine/scene/register.h"
#include "standins/video/video_player.h"

void VideoScreen::OnUpdate(float deltaTime) {
  standins::VideoPlayer& player = standins::VideoPlayer::I();
  player.Update(deltaTime);
  sprite = player.picture();
}

REGISTER_COMPONENT(VideoScreen, engine::Image);
