/*
 * Sends copies of a node or of a sprite icon flying under SceneMgr::tfTopRoot and destroys each
 * copy when its sequence completes. The H and V forms reduce to one curved flight by zeroing one
 * of the two offset ranges; the sprite forms go through FlyIcons, which builds a template icon
 * first. DisperseAndFly runs its own sequence of burst and gathering, and SkeletonFade stands
 * apart, fading animated nodes where they are.
 */
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/scene/group.h"
#include "engine/scene/template.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_bezier.h"
#include "framework/tweens/tween_mgr.h"
#include "framework/util/m_math.h"

namespace TweenMgr {
namespace {

/// A hidden icon under the top layer, for copies to be made from.
Node& IconTemplate(const Sprite& sprite, float scale) {
  Node& icon = SceneMgr::tfTopRoot->AddChild("Flyer");
  icon.scale = {scale, scale};
  icon.Add<Image>().sprite = sprite;
  icon.SetSize(sprite.size());
  return icon;
}

float Between(Vec2 range) { return MMath::Source().Between(range.x, range.y); }

/// Flies copies of a hidden icon of the sprite; `offh` and `offv` as BezierFlyer takes them.
void FlyIcons(const Sprite& sprite, float scale, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 offh,
              Vec2 offv, double fdelay, double interval, Action<> callback) {
  Node& icon = IconTemplate(sprite, scale);
  // Hidden so that the template itself is not seen; BezierFlyer shows each copy when its wait
  // ends.
  icon.SetActive(false);
  BezierFlyer(icon, p1, p2, p3, count, offh, offv, fdelay, interval, std::move(callback));
  // The template can go as soon as BezierFlyer returns, since the sequences hold only the copies.
  icon.Destroy();
}

}  // namespace

void BezierFlyer(AnyNode cell, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 offh, Vec2 offv,
                 double fdelay, double interval, Action<> callback) {
  // A count of 0 or less makes no copies, and then callback never runs.
  for (int i = 0; i < count; ++i) {
    Node& copy = Clone(cell, SceneMgr::tfTopRoot);
    copy.SetLocalPosition(p1);
    const double duration = Between({float(fdelay), float(fdelay + 0.5)});
    // Only the control point is shifted, so all copies still leave p1 and land on p3. With p2 at
    // (100, 200), draws of 20 and -30 bend the flight towards (120, 170).
    const Vec2 middle = p2 + Vec2(Between(offh), Between(offv));
    Tween::Sequence(copy)
        .AppendInterval(i * interval)
        .AppendCallback([shown = Ref(copy)] { shown->SetActive(true); })
        .Append(TweenBezierExtensions::DOLocalBezier(copy, duration, p1, middle, p3))
        .SetEase(Ease::InQuad)
        .OnComplete([landed = Ref(copy), callback] {
          landed->Destroy();
          // Each copy's handler holds its own copy of callback; moving it into the first would
          // leave the later ones empty.
          callback();
        });
  }
}

void BezierFlyerH(AnyNode cell, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off, double fdelay,
                  double interval, Action<> callback) {
  BezierFlyer(cell, p1, p2, p3, count, off, {}, fdelay, interval, std::move(callback));
}

void BezierFlyerV(AnyNode cell, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off, double fdelay,
                  double interval, Action<> callback) {
  BezierFlyer(cell, p1, p2, p3, count, {}, off, fdelay, interval, std::move(callback));
}

void BezierFlyerH(const Sprite& sprite, float scale, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off,
                  double fdelay, double interval, Action<> callback) {
  FlyIcons(sprite, scale, p1, p2, p3, count, off, {}, fdelay, interval, std::move(callback));
}

void BezierFlyerV(const Sprite& sprite, float scale, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off,
                  double fdelay, double interval, Action<> callback) {
  FlyIcons(sprite, scale, p1, p2, p3, count, {}, off, fdelay, interval, std::move(callback));
}

void DisperseAndFly(const Sprite& sprite, float scale1, float scale2, int count, Vec2 start,
                    Vec2 end, int dest, double time) {
  Node& icon = IconTemplate(sprite, scale1);
  for (int i = 0; i <= count; ++i) {
    Node& copy = Clone(icon, SceneMgr::tfTopRoot);
    copy.SetLocalPosition(start);
    // These copies are not hidden while they wait, so they start transparent; the fade joined to
    // the burst reveals them.
    copy.Get<Image>()->color.a = 0;
    // The axes are drawn separately, so the icons scatter over a square around start, not a
    // circle.
    const Vec2 scatter(MMath::Random(-dest, dest), MMath::Random(-dest, dest));
    Tween::Sequence(copy)
        .AppendInterval(i * 0.1)
        .Append(Tween::LocalMove(copy, start + scatter, 0.15))
        .Join(Tween::FadeGraphic(copy, 1, 0.15))
        .AppendInterval(0.1)
        .Append(Tween::LocalMove(copy, end, time).SetEase(Ease::InOutQuad))
        .Join(Tween::Scale(copy, scale2, time))
        .OnComplete([landed = Ref(copy)] { landed->Destroy(); });
  }
  icon.Destroy();
}

void SkeletonFade(AnyNode tf, float alpha, double fdelay) {
  for (Animator* animator : tf->GetInChildren<Animator>()) {
    Group& group = animator->node().GetOrAdd<Group>();
    group.ignoreParent = true;
    // The fade starts from 0 whatever the alpha was before, and fdelay is its duration, not a
    // wait.
    group.alpha = 0;
    Tween::Fade(animator->node(), alpha, fdelay);
  }
}

}  // namespace TweenMgr
