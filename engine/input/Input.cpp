/*
 * Collects what the device reports and hands it out one frame at a time. The Feed functions only
 * append to pending lists; BeginFrame ages the known touches and then applies the reports, holding
 * back those that would hide a finger's beginning or end. The queries read the result, which new
 * reports do not alter until the next BeginFrame.
 */
#include "engine/input/Input.h"

#include "engine/core/Lists.h"
#include "engine/core/Runtime.h"

namespace Engine::Input {
namespace {

struct Report {
  int finger;
  TouchPhase phase;
  Vec2 position;
};

/// Turns what the device reported between two frames into that frame's touches.
struct InputState {
  void BeginFrame() {
    keys = std::exchange(reportedKeys, {});
    text = std::exchange(reportedText, {});
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    // Rebuilding the touch also resets its delta to zero, so that movement counts per frame.
    for (Touch& touch : touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};

    // Once a finger's report must wait for the next frame, so must its later ones.
    std::vector<int> waiting;
    std::erase_if(reports, [&](const Report& report) {
      if (!Contains(waiting, report.finger) && Apply(report)) return true;
      waiting.push_back(report.finger);
      return false;
    });
    if (!touches.empty()) pointer = touches.front().position;
  }

  // Returns false when the report must wait. In a quick tap, the first frame adds the touch as
  // Began and keeps the Ended report; the second makes the touch Stationary, then Ended; the third
  // removes it.
  bool Apply(const Report& report) {
    const auto touch =
        std::find_if(touches.begin(), touches.end(), [&](Touch known) { return known.finger == report.finger; });
    if (touch == touches.end()) {
      // For an unknown finger, reports other than Began are dropped as done.
      if (report.phase == TouchPhase::Began) touches.push_back({report.finger, TouchPhase::Began, report.position});
      return true;
    }
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;

    if (report.phase == TouchPhase::Ended) {
      touch->phase = TouchPhase::Ended;
    } else if (report.position != touch->position) {
      touch->phase = TouchPhase::Moved;
      // Several moves in one frame add up: from x 10 to 14 to 20 gives a delta of 10.
      touch->delta += report.position - touch->position;
      touch->position = report.position;
    }
    return true;
  }

  bool PointerIs(TouchPhase phase) const { return !isCaptured && !touches.empty() && touches.front().phase == phase; }

  std::vector<Report> reports;
  std::vector<Touch> touches;
  std::string reportedKeys;
  std::string keys;
  std::string reportedText;
  std::string text;
  Vec2 pointer{0};
  bool isCaptured = false;
};

InputState& State() { return PerRun<InputState>(); }

}  // namespace

std::span<const Touch> Touches() { return State().isCaptured ? std::span<const Touch>() : RawTouches(); }
bool PointerDown() { return State().PointerIs(TouchPhase::Began); }
// True from the frame of the press, and false in the frame of the release, when the finger is
// still listed.
bool PointerHeld() { return !Touches().empty() && !PointerUp(); }
bool PointerUp() { return State().PointerIs(TouchPhase::Ended); }
Vec2 PointerPosition() { return State().pointer; }
bool KeyDown(char key) { return Contains(State().keys, key); }
const std::string& TypedText() { return State().text; }

void SetCaptured(bool captured) { State().isCaptured = captured; }
std::span<const Touch> RawTouches() { return State().touches; }

void FeedDown(int finger, Vec2 position) { State().reports.push_back({finger, TouchPhase::Began, position}); }
void FeedMove(int finger, Vec2 position) { State().reports.push_back({finger, TouchPhase::Moved, position}); }
// Carries no real position; Apply leaves the touch where it last was.
void FeedUp(int finger) { State().reports.push_back({finger, TouchPhase::Ended}); }
void FeedKey(char key) { State().reportedKeys += key; }
void FeedText(std::string_view text) { State().reportedText += text; }
void BeginFrame() { State().BeginFrame(); }

}  // namespace Engine::Input
