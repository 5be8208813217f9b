/*
 * Checks rendering from two sides: as numbers (projection, mesh volumes, vertex colours, frame
 * counters) and as pictures read back from a drawn frame. The picture tests load a small YAML
 * scene, call Draw, then ask Seen or Pixel for the colour at a place that can be worked out by
 * hand. Both look at the stored picture and not at the live scene, so Draw has to come first and
 * again after a change. Mesh and model tests compare data directly and need no frame.
 */
#include "engine/content/ContentLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/Effects.h"
#include "engine/render/ModelStage.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatch.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

MATCHER_P(IsAt, point, "") { return Distance(arg, point) < 0.01f; }
// The limits leave room for shading: a lit surface counts as red while its red stays above 0.4 and
// the other two channels stay below 0.2.
MATCHER(IsRed, "") { return arg.r > 0.4f && arg.g < 0.2f && arg.b < 0.2f; }
MATCHER(IsGreen, "") { return arg.g > 0.4f && arg.r < 0.2f && arg.b < 0.2f; }

/// Right only for a closed surface whose faces all look outward.
float VolumeOf(const Mesh& mesh) {
  // Adds up the signed volumes of the tetrahedra that each triangle forms with the origin. Faces
  // turned away from the origin add and faces turned towards it subtract, so on a closed surface
  // only the inside remains; turning the whole surface inside out makes the result negative.
  float volume = 0;
  for (size_t i = 0; i < mesh.casters.size(); i += 3) {
    // Moving a closed surface does not change its volume, but it does change the sum for a surface
    // with a hole. Without the shift, a missing face whose plane runs through the origin would
    // have added zero anyway and would go unnoticed.
    const auto corner = [&](size_t n) { return mesh.vertices[mesh.casters[i + n]].position + Vec3(3, 5, 7); };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

class RenderTest : public EngineTest {
 protected:
  // A window of 120 by 200 pixels keeps the expected pixel positions easy to calculate; it is set
  // before a test body loads its scene.
  RenderTest() { driver.options.runtime.screenSize = {120, 200}; }

  // Wraps the shapes in a scene with a single root, so they pass through the same YAML loading as
  // real content before the mesh is taken from the renderer.
  const Mesh& MeshOf(const std::string& shapes) {
    Scene& scene = Load("Thing: {MeshRenderer: {model: {shapes: " + shapes + "}}}");
    return *scene.Roots().front()->GetComponent<MeshRenderer>()->GetMesh();
  }
  void Draw() {
    const std::filesystem::path file = driver.options.dataFolder / "shot.png";
    Drive("shot " + file.string());
    _picture = PerRun<Renderer>().ReadScreen();
  }
  // Points count y from the bottom while bitmap rows count from the top: in a picture 200 high, y
  // = 10 reads row 189.
  Color Pixel(Vec2 point) const { return _picture.At(int(point.x), _picture.height - 1 - int(point.y)); }
  // Depth is dropped after projection, so this gives the colour of whatever covers the point,
  // which need not be the object at that point.
  Color Seen(Vec3 world) const { return Pixel(Vec2(Camera::Main()->WorldToScreen(world))); }

 private:
  Bitmap _picture;
};

TEST_F(RenderTest, CameraPointsAndRaysAgreeWithinAShrunkenViewport) {
  // The viewport spans y = 40 to 200, so its centre is (60, 120). With a 90 degree field of view,
  // 10 units of depth show 10 units above the centre in 80 pixels, or 8 pixels per unit. The
  // camera looks along +x with -z to its right, so (11, 12, -2) is 10 up and 5 right: (60 + 40,
  // 120 + 80).
  Load("Eye: {position: [1, 2, 3], rotation: [0, 90, 0], Camera: {fieldOfView: 90, viewportMin: [0, 0.2]}}");
  const Camera& camera = *Camera::Main();
  EXPECT_THAT(camera.WorldToScreen({11, 2, 3}), IsAt(Vec3(60, 120, 10)));
  EXPECT_THAT(camera.WorldToScreen({11, 12, -2}), IsAt(Vec3(100, 200, 10)));
  // A point behind the camera keeps its negative depth and comes out mirrored through the centre:
  // (60 - 40, 120 - 80).
  EXPECT_THAT(camera.WorldToScreen({-9, 12, -2}), IsAt(Vec3(20, 40, -10)));
  EXPECT_THAT(camera.ScreenToWorld({100, 200, 10}), IsAt(Vec3(11, 12, -2)));
  EXPECT_THAT(camera.ScreenPointToRay({100, 200}).direction, IsAt(Normalized({10, 10, -5})));
  EXPECT_THAT(camera.ViewportPointToRay({0.5f, 0.5f}).direction, IsAt(kRight));

  // The first scene stays loaded, so Eye is still the camera that projects these points.
  Load("Far: {position: [11, 12, -2]}");
  EXPECT_THAT(*Camera::ScreenPoint({11, 2, 3}), IsAt(Vec3(60, 120, 10)));
  const Value read = Drive("get Far@Transform.ScreenPoint")["value"];
  ASSERT_EQ(read.AsList().size(), 3u) << "as scripts read it";
  const Value::List& point = read.AsList();
  EXPECT_THAT(Vec3(point[0].AsFloat(), point[1].AsFloat(), point[2].AsFloat()), IsAt(Vec3(100, 200, 10)));
}

TEST_F(RenderTest, ShapesAreClosedAndFaceOutward) {
  // Volumes by hand: the taper closes one end of the box to an edge, halving 3 to 1.5. A loft
  // lists height and radius, and four sides of radius 1 enclose an area of 2, giving 2 * 2 and, as
  // a pyramid, 2 * 3 / 3. The profile is a U of area 5, listed in both directions because winding
  // must not turn faces inward. The beam is 4 + 5 long, and the last box has four mirrored places
  // repeated three times.
  const std::pair<const char*, float> cases[] = {
      {"{box: [1, 2, 3]}", 6},
      {"{box: [1, 1, 3], taper: [0, 1]}", 1.5f},
      {"{loft: [[0, 1], [2, 1]], sides: 4}", 4},
      {"{loft: [[3, 0], [0, 1]], sides: 4}", 2},
      {"{profile: [[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [1, 1], [1, 2], [0, 2]], width: 2}", 10},
      {"{profile: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 2], [3, 2], [3, 0], [0, 0]], width: 2}", 10},
      {"{beam: [[0, 0, 0], [0, 4, 0], [3, 8, 0]], width: 1}", 9},
      {"{box: 1, at: [2, 0, 2], mirror: xz, repeat: [3, 0, 2, 0]}", 12},
  };
  for (const auto& [shape, volume] : cases) EXPECT_NEAR(VolumeOf(MeshOf(shape)), volume, 0.01f) << shape;
}

TEST_F(RenderTest, ColoursAndGroupsReachPlacedModels) {
  // The colours given by the placing model win over the blue of testPart. The first part takes
  // coat as green and halves it to 128; the second has coat mapped to trim and so becomes a halved
  // red.
  AddFile("parts.yaml", R"(
testPart: !Model {colors: {coat: "#0000ff"}, shapes: {box: 1, color: coat*0.5}}
testWhole: !Model
  colors: {coat: "#00ff00", trim: "#ff0000"}
  shapes: [{model: testPart}, {model: testPart, colors: {coat: trim}, at: [0, 5, 0], group: top}])");
  const Model& whole = GetAsset<Model>("testWhole");
  EXPECT_EQ(whole.GetMesh().vertices.front().color, glm::u8vec4(0, 128, 0, 0));
  EXPECT_EQ(whole.GetMesh().vertices.back().color, glm::u8vec4(128, 0, 0, 0));
  // This style replaces coat and hides the group top. The upper cube is gone, so the last vertex
  // now belongs to the lower one, whose top is at 0.5.
  const Mesh& styled = whole.GetMesh({{{"coat", Color{}}}, {"top"}});
  EXPECT_EQ(styled.vertices.back().color, glm::u8vec4(128, 128, 128, 0));
  EXPECT_EQ(styled.bounds.max.y, 0.5f);
}

TEST_F(RenderTest, AStyleMakesOneMeshWhateverTheOrderOfItsGroupsAndColours) {
  AddFile("parts.yaml", R"(
testPair: !Model {shapes: [{box: 1, color: coat, group: low}, {box: 1, color: trim, at: [0, 2, 0], group: high}]})");
  const Model& pair = GetAsset<Model>("testPair");
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  const ModelStyle style{{{"coat", red}, {"trim", blue}}, {"low", "high"}};
  struct Case {
    ModelStyle other;
    bool isSame;
  };
  // Order and repetition of hidden groups make no difference, but the set does: {low, low} has two
  // entries like the original and still hides less than {low, high}.
  const Case cases[] = {
      {{{{"trim", blue}, {"coat", red}}, {"high", "low"}}, true},
      {{{{"coat", red}, {"trim", blue}}, {"high", "low", "high"}}, true},
      {{{{"coat", red}, {"trim", red}}, {"low", "high"}}, false},
      {{{{"coat", red}}, {"low", "high"}}, false},
      {{{{"coat", red}, {"trim", blue}}, {"low"}}, false},
      {{{{"coat", red}, {"trim", blue}}, {"low", "low"}}, false},
  };
  // Addresses are compared, not contents: an equal style must return the very mesh that was built
  // first.
  const Mesh* mesh = &pair.GetMesh(style);
  for (const Case& test : cases) {
    EXPECT_EQ(&pair.GetMesh(test.other) == mesh, test.isSame) << test.other.hidden.size() << " groups";
  }
}

TEST_F(RenderTest, FaultyModelsAreReportedAndStillBuild) {
  // One model holds both faults, and the box beside the self-reference must still give it bounds.
  AddFile("parts.yaml", "testLoop: !Model {shapes: [{model: testLoop}, {box: 1, color: nameless}]}");
  EXPECT_FALSE(GetAsset<Model>("testLoop").GetBounds().IsEmpty());
  EXPECT_THAT(PerRun<ContentLibrary>().CheckAll().errors,
              AllOf(testing::Contains(HasSubstr("places itself")), testing::Contains(HasSubstr("nameless"))));
}

TEST_F(RenderTest, DrawsShadowsOutlinesAndClearsOutsideTheViewport) {
  // Seen from above, the slab hangs 3 units over the floor, so a sun at 45 degrees throws its
  // shadow 3 units aside, to z = -3. The point at z = 3 is the lit counterpart.
  Load(R"(
Eye: {position: [0, 12, 0], rotation: [90, 0, 0], Camera: {viewportMin: [0, 0.1]}, Lighting: {sunYaw: 0, sunHeight: 45}}
Floor: {MeshRenderer: {model: {shapes: {box: [50, 0, 50], color: "#808080"}}}}
Slab:
  position: [0, 3, 0]
  MeshRenderer: {model: {shapes: {box: [2, 0.1, 2], color: "#ff0000"}}}
  Outline: {color: "#00ff00", width: 30, enabled: false})");
  Draw();
  EXPECT_THAT(Seen({0, 3, 0}), IsRed());
  EXPECT_LT(Seen({0, 0, -3}).r, Seen({0, 0, 3}).r - 0.1f);
  // The viewport starts at y = 20, so this pixel lies below it and must have been cleared.
  EXPECT_LT(Pixel({60, 10}).r, 0.1f);
  // The slab ends at x = 1, so this point is just outside it, where nothing but an outline can
  // turn it green.
  EXPECT_THAT(Seen({1.1f, 3, 0}), Not(IsGreen()));

  Get<Outline>().SetEnabled(true);
  Draw();
  EXPECT_THAT(Seen({1.1f, 3, 0}), IsGreen());
  EXPECT_THAT(Seen({0, 3, 0}), IsRed());
}

TEST_F(RenderTest, MirroredShapesFollowTheirOwnBones) {
  Load(R"(
Eye: {position: [5, 0, -10], Camera: {}}
Body:
  position: [5, 0, 0]
  SkinnedMeshRenderer: {model: {shapes: {box: 1, at: [2, 0, 0], bone: RightArm, mirror: x, color: "#ff0000"}}}
  children: {LeftArm: {position: [-1, 0, 0]}, RightArm: {position: [1, 0, 0]}})");
  // The mirrored box sits one unit left of LeftArm, at x = 3. Turning the arm by -90 degrees
  // swings it above the arm, to (4, 1), while the box on RightArm stays at 5 + 2 = 7.
  FindObject("LeftArm").transform().SetLocalEuler({0, 0, -90});
  Draw();
  EXPECT_THAT(Seen({7, 0, 0}), IsRed());
  EXPECT_THAT(Seen({4, 1, 0}), IsRed());
  EXPECT_THAT(Seen({3, 0, 0}), Not(IsRed()));
}

TEST_F(RenderTest, MergedModelsDrawAsOneUntilTheyChange) {
  AddFile("parts.yaml", "testCube: !Model {shapes: {box: 1, color: \"#ff0000\"}}");
  Load(R"(
Eye: {position: [3, 0, -10], Camera: {}, Lighting: {shadowDistance: 0}}
Props:
  StaticBatch: {}
  children:
    A: {position: [1, 0, 1], MeshRenderer: {model: testCube}}
    B: {position: [3, 0, 1], MeshRenderer: {model: testCube}}
    C: {position: [5, 0, 1], MeshRenderer: {model: testCube}}
    Behind: {position: [3, 0, -60], MeshRenderer: {model: testCube}})");
  Draw();
  const Gl::Counters merged = Gl::FrameCounters();
  // A cube has 12 triangles. Fewer than 48 means that the cube behind the camera was left out
  // although it belongs to the same batch.
  EXPECT_LT(merged.triangles, 4 * 12);

  FindObject("A").transform().SetPosition({1, 3, 1});
  Destroy(&FindObject("B"));
  Step();
  Draw();
  // The moved cube now needs a draw call of its own; the destroyed one needs none, and C remains
  // in the merged draw.
  EXPECT_EQ(Gl::FrameCounters().drawCalls, merged.drawCalls + 1);
  EXPECT_THAT(Seen({1, 3, 1}), IsRed());
  EXPECT_THAT(Seen({5, 0, 1}), IsRed());
  EXPECT_THAT(Seen({1, 0, 1}), Not(IsRed()));
  EXPECT_THAT(Seen({3, 0, 1}), Not(IsRed()));
}

TEST_F(RenderTest, StagedModelsAppearOnlyWhereTheInterfaceDrawsThem) {
  Load(R"(
Eye: {position: [60, 100, -200], Camera: {}}
Stage:
  ModelStage: {}
  children: {Cube: {position: [60, 100, 0], scale: 80, MeshRenderer: {model: {shapes: {box: 1, color: "#ff0000"}}}}})");
  // The cube stands straight in front of the camera and would cover this pixel if the camera drew
  // staged models.
  Draw();
  EXPECT_THAT(Pixel({60, 110}), Not(IsRed()));

  const ModelPicture picture{.model = Get<MeshRenderer>().model, .size = {32, 16}};
  Bitmap pictured;
  // The handler refers to locals of this test, so it may run only for frames drawn before the body
  // ends.
  PerRun<Renderer>().onDrawInterface.Add(this, [&] {
    Gl::Target reader;
    reader.Attach(picture.GetTexture(), Gl::Format::Rgba);
    pictured = reader.Read({32, 16});
    // The projection maps one unit to one pixel, so the cube covers y = 60 to 140. The scissor
    // cuts that at 100, which is why 110 is red and 90 is not.
    Gl::SetScissor(Rect{{0, 100}, {120, 200}});
    Get<ModelStage>().Draw(glm::ortho(0.0f, 120.0f, 0.0f, 200.0f));
  });
  Draw();
  EXPECT_THAT(Pixel({60, 110}), IsRed());
  EXPECT_THAT(Pixel({60, 90}), Not(IsRed()));
  EXPECT_THAT(pictured.At(16, 8), IsRed());
  EXPECT_EQ(pictured.At(2, 8).a, 0);
}

TEST_F(RenderTest, ParticlesKeepGameTimeAndLeaveGameplayRandomnessAlone) {
  Load(R"(
Burst:
  ParticleSystem: {playOnEnable: false, burst: 5, life: 0.1}
  children: {Tail: {ParticleSystem: {playOnEnable: false, rate: 20, duration: 0.5, life: 0.2}}})");
  // A copy taken before anything plays: if a particle drew from the gameplay stream, the two would
  // give different numbers at the end.
  RandomStream untouched = Random::Stream();
  ParticleSystem& burst = Get<ParticleSystem>("Burst");
  Time::SetScale(0.05f);
  burst.Play();
  // 1.5 seconds at a scale of 0.05 are 0.075 of game time, less than the particles' life of 0.1.
  RunFor(1.5);
  EXPECT_EQ(burst.ParticleCount(), 5);
  Time::SetScale(1);
  RunFor(0.3);
  EXPECT_EQ(burst.ParticleCount(), 0);
  // Playing includes the children: Tail emits until 0.5 and its last particles live 0.2 longer,
  // while only 0.375 has passed. The count above covers the parent's own particles alone.
  EXPECT_TRUE(burst.IsPlaying());
  RunFor(0.5);
  EXPECT_FALSE(burst.IsPlaying());
  EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

TEST_F(RenderTest, TrailsLinesAndDecalsShowAndFade) {
  Load(R"(
Eye: {position: [0, 0, -10], Camera: {}}
Line: {LineRenderer: {points: [[-2, 3, 0], [2, 3, 0]], width: 0.5, color: "#00ff00"}}
Mark: {position: [0, -3, 0], Decal: {shape: Disc, size: 1, life: 1, color: "#00ff00"}}
Bullet: {position: [-2, 0, 0], TrailRenderer: {width: 0.5, time: 1, color: "#00ff00"}})");
  // The trail needs a frame at the old position before the move, or it would have no stretch to
  // draw.
  Step();
  FindObject("Bullet").transform().SetPosition({2, 0, 0});
  Step();
  Draw();
  for (const Vec3& point : {Vec3(0, 3, 0), Vec3(0, -3, 0), Vec3(1.8f, 0, 0)}) EXPECT_THAT(Seen(point), IsGreen());
  RunFor(1.1);
  Draw();
  // The line is not asked about again, since it has no lifetime; the mark and the trail both last
  // 1 second.
  for (const Vec3& point : {Vec3(0, -3, 0), Vec3(1.8f, 0, 0)}) EXPECT_THAT(Seen(point), Not(IsGreen()));
}

TEST(BitmapTest, DecodesVectorsAndRefusesRubbish) {
  // Two view box units fill 8 pixels, so the rectangle of height 1 covers rows 0 to 3 and leaves
  // the rest transparent.
  const auto drawn = Bitmap::DecodeSvg(R"(<svg viewBox="0 0 2 2"><rect width="2" height="1" fill="red"/></svg>)", 8, 8);
  ASSERT_TRUE(drawn);
  EXPECT_THAT(drawn->At(4, 1), IsRed());
  EXPECT_EQ(drawn->At(4, 6).a, 0);
  EXPECT_FALSE(Bitmap::Decode(""));
  EXPECT_FALSE(Bitmap::Decode("\x89PNG\r\n\x1a\n cut short"));
}

}  // namespace
}  // namespace Engine
