/*
 * Gives meshes a place in the scene, and moves the vertices of skinned ones with named transforms.
 * Awake records how the model lies relative to each transform from the root down, BoundBones
 * matches those records to the model's bone names, and Skin combines them with the current pose.
 * The chosen mesh and the bindings are kept until a later call finds that what they were made from
 * has changed.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/ContentCheck.h"
#include "engine/render/Enabled.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

Mat4 LocalMatrix(const Transform& transform) {
  return ComposeMatrix(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
}

/// Multiplies up from local poses, so that it also works under a parent whose scale is 0.
Mat4 MatrixBelow(const Transform* ancestor, const Transform* transform) {
  return transform == ancestor ? Mat4(1) : MatrixBelow(ancestor, transform->Parent()) * LocalMatrix(*transform);
}

}  // namespace

void MeshRenderer::OnEnable() { Enabled<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { Enabled<MeshRenderer>::Remove(this); }

void MeshRenderer::SetGroupVisible(const std::string& group, bool visible) {
  visible ? RemoveFirst(hidden, group) : AddUnique(hidden, group);
}

const Mesh* MeshRenderer::GetMesh() const {
  if (!model) return nullptr;
  // Changes to the model, colours or hidden groups need no notice, because each call compares them
  // with what the kept mesh was made from.
  if (model != _meshModel || colors != _meshStyle.colors || hidden != _meshStyle.hidden) {
    _meshModel = model;
    _meshStyle = {colors, hidden};
    _mesh = &model->GetMesh(_meshStyle);
  }
  return _mesh;
}

Bounds MeshRenderer::WorldBounds() const {
  return model ? GetMesh()->bounds.Transformed(transform().LocalToWorld()) : Bounds{};
}

void SkinnedMeshRenderer::Awake() {
  const Transform* shared = &transform();
  while (shared && !Root().IsWithin(*shared)) shared = shared->Parent();
  // Both are measured from their nearest common ancestor, so whatever stands above it cancels out
  // and need not be invertible. The pose at this moment becomes the rest pose.
  RememberPose(Root(), glm::inverse(MatrixBelow(shared, &Root())) * MatrixBelow(shared, &transform()));
}

void SkinnedMeshRenderer::RememberPose(Transform& bone, const Mat4& modelToBone) {
  _restPose.push_back({&bone, modelToBone});
  for (Transform* child : bone.Children()) RememberPose(*child, glm::inverse(LocalMatrix(*child)) * modelToBone);
}

const std::vector<SkinnedMeshRenderer::Bone>& SkinnedMeshRenderer::BoundBones() const {
  if (model == _boundModel) return _bound;
  _boundModel = model;
  _bound.clear();
  if (!model) return _bound;
  for (const std::string& name : model->Bones()) {
    if (Count(_bound) == kMaxBones) break;
    const auto found = std::find_if(_restPose.begin(), _restPose.end(), [&](const Bone& bone) {
      return !name.empty() && bone.transform && bone.transform->object().name == name;
    });
    // A bone without a match keeps its place in the list, since vertices refer to bones by index.
    _bound.push_back(found == _restPose.end() ? Bone{} : *found);
  }
  return _bound;
}

std::span<const Mat4> SkinnedMeshRenderer::Skin() const {
  _skin.clear();
  for (const Bone& bone : BoundBones()) {
    // Takes a vertex into the bone's space as it was at rest, then out through the bone as it is
    // now. With a bone that rested at x = 3 and now stands at 5, a vertex at 3 goes to 0 and then
    // to 5.
    _skin.push_back(bone.transform ? bone.transform->LocalToWorld() * bone.modelToBone : transform().LocalToWorld());
  }
  return _skin;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  Bounds joints;
  for (const Bone& bone : BoundBones()) {
    if (bone.transform) joints.Add(bone.transform->Position());
  }
  // Also the way out when there is no model, so GetMesh is not null below.
  if (joints.IsEmpty()) return MeshRenderer::WorldBounds();
  // No shape reaches further from its joint than this share of the whole.
  constexpr float kReach = 0.22f;
  // A mesh of size (1, 2, 2) at a scale of 1 has a diagonal of 3, which gives a margin of 0.66 on
  // each side.
  const float margin = kReach * glm::length(GetMesh()->bounds.Size() * transform().WorldScale());
  return {joints.min - margin, joints.max + margin};
}

void SkinnedMeshRenderer::Validate(ContentCheck& check) const {
  if (!model) return;
  check.Require(Count(model->Bones()) <= kMaxBones, "model", fmt::format("fewer than {} bones", kMaxBones));
  for (const std::string& bone : model->Bones()) {
    check.Require(bone.empty() || Root().object().name == bone || Root().Find(bone), "root", "a bone named " + bone);
  }
}

void Outline::OnEnable() { Enabled<Outline>::Add(this); }
void Outline::OnDisable() { Enabled<Outline>::Remove(this); }

}  // namespace Engine
