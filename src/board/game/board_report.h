#pragma once

namespace GameScene {

class GameSceneBase;

/// Lets a test tool read the board that `scene` shows, as the report "board"; it ends with the
/// scene.
void ReportBoard(GameSceneBase& scene);

}  // namespace GameScene
