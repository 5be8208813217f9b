/*
 * Holds the collider list that physics queries read and the trigger state that lasts from one step
 * to the next. Add and Remove keep both in line with what is enabled, and Step uses them.
 */
#pragma once

#include <memory>

#include "engine/physics/Physics.h"

namespace Engine {

class Dynamics;

/// Knows the enabled colliders, and runs the physics phase: falling bodies first, then triggers.
class PhysicsWorld : public Listener {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  const std::vector<Collider*>& Colliders() const { return _colliders; }
  Dynamics& GetDynamics() { return *_dynamics; }

 private:
  struct Trigger {
    Handle<Collider> collider;
    std::vector<Handle<Collider>> inside;
  };
  struct TriggerCall {
    // Handles, because either collider may be gone by the time the call is delivered.
    Handle<Collider> trigger;
    Handle<Collider> other;
    void (ITriggerListener::*method)(Collider&);
  };

  void Step();
  void Scan(Trigger& trigger, std::vector<TriggerCall>& calls) const;
  static void Deliver(const TriggerCall& call);

  // Indexed by layer.
  std::array<LayerMask, 32> _partners;
  std::vector<Collider*> _colliders;
  std::vector<Trigger> _triggers;
  std::unique_ptr<Dynamics> _dynamics;
};

}  // namespace Engine
