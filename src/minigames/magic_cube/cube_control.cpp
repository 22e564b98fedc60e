/*
 * Plays a block of cubes from which three of one id are tapped away at a time. RestartData builds
 * the grid, the drawn cubes and their motions; the last two are indexed by cube number, which
 * stays fixed while the grid moves cubes between cells. A full pick goes from Collect through
 * JudgetLink to Eliminate. GatherTogetherCubes then closes up the block axis by axis, and
 * JudgetEliminateCube gives play back. OnUpdate carries out the opening turn and the slides.
 */
#include "minigames/magic_cube/cube_control.h"

#include "board/hud/time_progress.h"
#include "engine/draw/sprite.h"
#include "engine/scene/register.h"
#include "engine/three_d/cube_field.h"
#include "framework/audio/audio_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "framework/util/m_math.h"
#include "minigames/common/park_game_scene.h"
#include "minigames/common/render_settings.h"
#include "minigames/common/update_score_control.h"

namespace GameMagicCube {
namespace {

using engine::CubeField;
using engine::three_d::Mat3;
using engine::three_d::Vec3;

const char* const kOutlines[] = {"circle",  "square",  "triangle", "star", "heart",
                                 "diamond", "hexagon", "cross",    "moon", "drop",
                                 "ring",    "flower",  "bolt"};
const char* const kColours[] = {"red", "orange", "gold", "green", "teal", "blue", "plum"};

/// The picture of a cube id: thirteen outlines in seven colours.
Sprite CubeIcon(int id) {
  // Seven colours go to each outline: an id 9 above the first is outline 1 in colour 2, a gold
  // square. Ids outside the range get the first or last picture.
  const int i = std::clamp(id - kFirstCubeId, 0, kCubeIdCount - 1);
  return Sprite::Load(fmt::format("Minigames/cube_{}_{}", kOutlines[i / 7], kColours[i % 7]));
}

constexpr Color kSelected{0.1f, 0.9f, 0.1f, 1};
constexpr Color kPlain{1, 1, 1, 1};
// How far one pixel of drag turns the block, in degrees.
constexpr float kTurn = 0.2f;
constexpr float kSlide = 0.5f;
constexpr float kPoseTime = 0.45f;

void Sound(const std::string& key) {
  if (AudioMgr::Exists()) AudioMgr::I().PlaySound(key);
}

}  // namespace

GameStatus CubeControl::Status() const {
  const auto* scene = node().GetInParents<ParkGameScene>();
  return scene ? scene->kGameStatus : GameStatus::None;
}

void CubeControl::SetStatus(GameStatus status) {
  if (auto* scene = node().GetInParents<ParkGameScene>()) scene->SetGameStatus(status);
}

int CubeControl::Score() const { return pScore->Score(); }
void CubeControl::PauseTimer() { pTimeBar->Pause(); }
int CubeControl::Faces() const { return pField->FacesDrawn(); }

Vec3 CubeControl::CellPosition(Int3 cell) const {
  // Size and centre are both scaled by 100. With size 0.5 and centre 1, index 2 gives 2 * 50 - 100
  // = 0, the origin.
  const float unit = cfg.size * 100;
  return {cell.x * unit - cfg.center[0] * 100, cell.y * unit - cfg.center[1] * 100,
          cell.z * unit - cfg.center[2] * 100};
}

void CubeControl::RestartData(const CfgData& level) {
  cfg = level;
  pScore->SetScore(0);
  pTimeBar->InitTime(cfg.time, Owned([this] {
                       if (auto* scene = node().GetInParents<ParkGameScene>()) scene->GameFail();
                     }));
  ltSelects.Clear();
  const int count = cfg.range.x * cfg.range.y * cfg.range.z;
  const std::vector<int> ids = CubeIds(count, MMath::Source());
  // One count for each triple: a range of 3 x 3 x 3 has 27 cubes and 9 triples.
  nCubeCount = count / 3;
  grid = std::make_unique<CubeGrid>(cfg.range, ids);
  pField->cubes.clear();
  // Needs one entry for each cube before RefreshFaces reads it; a length of 0 means the cube is at
  // rest.
  motions.assign(count, {});
  for (int cube = 0; cube < count; ++cube) {
    CubeField::Cube c;
    c.position = CellPosition(grid->Index(cube));
    c.size = cfg.size * 100;
    c.sprite = CubeIcon(grid->Id(cube));
    pField->cubes.push_back(c);
  }
  RefreshFaces();
  poseFrom = Mat3();
  poseTo = Mat3::Euler(-110, 0, 46);
  poseElapsed = 0;
  // The clock starts and the status turns to Playing only after the opening turn has had its time.
  TweenMgr::DelayCall(kPoseTime, Owned([this] {
                        SetStatus(GameStatus::Playing);
                        pTimeBar->Play();
                        JudgetEliminateCube();
                      }));
}

void CubeControl::RefreshFaces() {
  static const Int3 kSteps[6] = {{-1, 0, 0}, {1, 0, 0},  {0, -1, 0},
                                 {0, 1, 0},  {0, 0, -1}, {0, 0, 1}};
  for (int cube = 0; cube < static_cast<int>(pField->cubes.size()); ++cube) {
    const Int3 at = grid->Index(cube);
    uint8_t hidden = 0;
    for (int f = 0; f < 6; ++f) {
      const Int3 n{at.x + kSteps[f].x, at.y + kSteps[f].y, at.z + kSteps[f].z};
      // Bit f hides the face towards kSteps[f]: filled neighbours at -x and +z give 1 + 32 = 33.
      if (grid->Inside(n) && !grid->CellEmpty(grid->CellIndex(n))) hidden |= 1u << f;
    }
    // A sliding cube is away from its cell, so it shows all its faces until it settles.
    pField->cubes[cube].hiddenFaces = motions[cube].length > 0 ? 0 : hidden;
  }
}

void CubeControl::OnUpdate(float deltaTime) {
  pField->lambertCut = RenderSettings::LambertCut();
  if (poseElapsed >= 0) {
    poseElapsed = std::min(poseElapsed + deltaTime, kPoseTime);
    pField->rotation = engine::three_d::Blend(poseFrom, poseTo, poseElapsed / kPoseTime);
    // While the turn runs it sets the rotation anew each frame; -1 ends that and leaves the
    // rotation to OnOptMove.
    if (poseElapsed >= kPoseTime) poseElapsed = -1;
  }
  bool settled = false;
  for (int cube = 0; cube < static_cast<int>(motions.size()); ++cube) {
    Motion& m = motions[cube];
    if (m.length <= 0) continue;
    m.elapsed = std::min(m.elapsed + deltaTime, m.length);
    const float t = m.elapsed / m.length;
    pField->cubes[cube].position = m.from + (m.to - m.from) * t;
    if (m.elapsed >= m.length) {
      // The motion is cleared before RefreshFaces runs below, so that the settled cube can have
      // faces hidden again.
      m = {};
      settled = true;
    }
  }
  if (settled) RefreshFaces();
}

void CubeControl::OnOptMove(Vec2 delta) {
  // The drag is added to the rotation so far: 50 pixels turn the block by 10 degrees.
  pField->rotation =
      Mat3::AboutX(kTurn * delta.y) * Mat3::AboutY(-kTurn * delta.x) * pField->rotation;
}

void CubeControl::OnPointerUp(const Pointer& pointer) {
  if (!bMoved) OnOptClick(pointer.position);
}

void CubeControl::OnOptClick(Vec2 world) {
  // The hit belongs to the cube that was drawn there, wherever its cell is now.
  const int cube = pField->Pick(pField->node().ToLocal(world));
  // A miss is sorted out first, because a negative number must not reach the grid.
  if (cube < 0 || Status() != GameStatus::Playing || grid->IsEmty(cube)) return;
  Collect(cube);
}

void CubeControl::Collect(int cube) {
  Sound("block");
  // The tint comes off the old picks before the tap, since the tap may change the selection and a
  // dropped cube would stay green.
  for (const int c : ltSelects.Items()) pField->cubes[c].tint = kPlain;
  const auto result =
      ltSelects.Tap(cube, 3, [this](int first, int c) { return grid->Id(first) == grid->Id(c); });
  for (const int c : ltSelects.Items()) pField->cubes[c].tint = kSelected;
  if (result != minigames::PickResult::Full) return;
  const std::vector<int> three = ltSelects.Take(3);
  for (const int c : three) pField->cubes[c].tint = kPlain;
  JudgetLink(three);
}

void CubeControl::Eliminate(int cube, Action<> done) {
  Sound("sucConnection");
  // The grid gives up the cube at once, while its picture takes 0.05 + 0.1 + 0.3 = 0.45 seconds to
  // vanish.
  grid->Remove(cube);
  const auto scale = [this, cube](float value) { pField->cubes[cube].scale = value; };
  // The cube swells by a tenth of a world unit, whatever its size, before it shrinks away.
  const double swell = 1 + 0.1 / cfg.size;
  Tween::Sequence(*this)
      .Append(
          Tween::Value(1, swell, 0.05, Owned([scale](double v) { scale(static_cast<float>(v)); })))
      .AppendInterval(0.1)
      .Append(
          Tween::Value(swell, 0, 0.3, Owned([scale](double v) { scale(static_cast<float>(v)); })))
      .AppendCallback(Owned([this, cube, done] {
        pField->cubes[cube].visible = false;
        RefreshFaces();
        done();
      }))
      .Play();
}

void CubeControl::JudgetLink(const std::vector<int>& three) {
  // The status stays Waiting through the removal and the gathering, until JudgetEliminateCube sets
  // it back.
  SetStatus(GameStatus::Waiting);
  const bool last = --nCubeCount <= 0;
  // The clock stops with the last triple, so that it cannot run out and fail the game during the
  // final animation.
  if (last) pTimeBar->Kill();
  for (size_t k = 0; k < three.size(); ++k) {
    const int cube = three[k];
    // Only the last cube's callback carries the game on, so victory or gathering starts once for
    // the three.
    Eliminate(cube, k + 1 < three.size() ? Action<>([] {}) : Action<>(Owned([this, last] {
                if (last) {
                  if (auto* scene = node().GetInParents<ParkGameScene>()) scene->GameVictory();
                  return;
                }
                GatherTogetherCubes(0);
              })));
    if (const std::optional<Vec2> at = pField->ScreenOf(cube))
      pScore->ModifyScore(2, pField->node().ToWorld(*at));
  }
}

void CubeControl::ApplySwaps(const std::vector<CellSwap>& swaps) {
  // Each cube goes to the place of the cell it now holds, from wherever it stands.
  for (const CellSwap& swap : swaps) {
    for (const int cell : {swap.a, swap.b}) {
      // The grid has made its swaps already, so this is the new holder of the cell. A cell named
      // in several swaps just gets the same motion again.
      const int cube = grid->CubeAt(cell);
      Motion& m = motions[cube];
      m.from = pField->cubes[cube].position;
      m.to = CellPosition(grid->CellOf(cell));
      m.elapsed = 0;
      // Removed cubes are not drawn and jump straight to their cell; the others slide.
      m.length = grid->IsEmty(cube) ? 0 : kSlide;
      if (m.length == 0) pField->cubes[cube].position = m.to;
    }
  }
  RefreshFaces();
}

// Takes axes 0, 1 and 2 in turn, each working on the grid the one before left, and then checks the
// board. An axis with swaps waits 0.5 seconds for its slides and one without goes on at once, so
// the whole takes at most about 1.5 seconds.
void CubeControl::GatherTogetherCubes(int axis) {
  if (axis == 3) return JudgetEliminateCube();
  const std::vector<CellSwap> swaps = grid->Gather(axis);
  ApplySwaps(swaps);
  if (swaps.empty()) return GatherTogetherCubes(axis + 1);
  TweenMgr::DelayCall(kSlide, Owned([this, axis] { GatherTogetherCubes(axis + 1); }));
}

void CubeControl::JudgetEliminateCube() {
  // A game already won must not be set back to Playing.
  if (Status() == GameStatus::Win || !grid) return;
  // With no group left to take, the cubes are rearranged. Play resumes while they still slide,
  // which works because a tap is matched to the cube drawn there and not to a cell.
  if (grid->EliminateCubes().empty()) ApplySwaps(grid->Rearrange(MMath::Source()));
  SetStatus(GameStatus::Playing);
}

}  // namespace GameMagicCube

REGISTER_COMPONENT(GameMagicCube::CubeControl, Touchable, pField, pTimeBar, pScore);
