#pragma once

#include "engine/render/Model.h"

namespace Engine {

/// Shows a model at its object.
class MeshRenderer : public Component {
 public:
  void SetGroupVisible(const std::string& group, bool visible);
  void SetModel(Handle<Model> shown) { model = shown; }
  void SetTint(Color color) { tint = color; }

  /// Null with no model.
  const Mesh* GetMesh() const;
  /// True while a StaticBatch draws this in its place.
  bool IsMerged() const { return _isMerged; }
  virtual Bounds WorldBounds() const;
  /// For each bone of the model, the matrix that takes its vertices to the world. A rigid model has none.
  virtual std::span<const Mat4> Skin() const { return {}; }

  // All of these may be changed at any time.
  Handle<Model> model;
  ColorMap colors;                  ///< Each different set makes a mesh: animate `tint` or `flash` instead.
  std::vector<std::string> hidden;  ///< The model's groups that are left out.
  Color tint;                       ///< Multiplies every colour; alpha below 1 makes it see-through.
  Color flash{1, 1, 1, 0};          ///< Covers the lit colour by its alpha.
  bool castShadows = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class StaticBatch;

  mutable const Model* _meshModel = nullptr;
  mutable ModelStyle _meshStyle;
  mutable const Mesh* _mesh = nullptr;
  bool _isMerged = false;

  REFLECT(MeshRenderer, Component, FIELDS(model, colors, hidden, tint, flash, castShadows), METHODS(SetModel, SetTint))
};

/// Shows a model whose shapes follow bones: the objects of those names below `root`. The model is written in this
/// object's space, round the pose that the bones have when this component wakes.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  Bounds WorldBounds() const override;
  std::span<const Mat4> Skin() const override;
  void Validate(ContentCheck& check) const override;

  static constexpr int kMaxBones = 32;

 private:
  struct Bone {
    Handle<Transform> transform;
    Mat4 modelToBone{1};
  };

  void Awake() override;
  void RememberPose(Transform& bone, const Mat4& modelToBone);
  Transform& Root() const { return _root ? *_root : transform(); }
  const std::vector<Bone>& BoundBones() const;

  Handle<Transform> _root;  ///< This object when left out.
  std::vector<Bone> _restPose;
  mutable const Model* _boundModel = nullptr;
  mutable std::vector<Bone> _bound;
  mutable std::vector<Mat4> _skin;

  REFLECT(SkinnedMeshRenderer, MeshRenderer, FIELDS(_root))
};

/// While enabled, draws a line round the models on its object and below.
class Outline : public Component {
 public:
  Color color{1, 0.71f, 0.15f, 1};
  float width = 3;  ///< Pixels of a screen 960 high.

 private:
  void OnEnable() override;
  void OnDisable() override;

  REFLECT(Outline, Component, FIELDS(color, width))
};

}  // namespace Engine
