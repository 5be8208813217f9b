/*
 * Runs the cross-promotion module against a local HTTP server and checks which files it downloads,
 * keeps and shows. Each start hands the game a remote catalogue with a single promo, whose
 * addresses lead to pictures and videos the test serves. Starting again within a test keeps the
 * data folder and preferences, which is how caching and the record of downloads are exercised.
 * Served pictures are 3 pixels wide and the built-in one 640, so the width of a loaded picture
 * tells where it came from.
 */
#include "engine/ui/Widgets.h"
#include "engine/video/VideoPlayer.h"
#include "sdk/services/promo/CrossPromoViews.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/LoopbackServer.h"

namespace OrvalleGames::HalvickModule {
namespace {

using namespace ::testing;
namespace fs = std::filesystem;

// The width of the picture at the default localImagePath, and so the sign that loading fell back
// on it.
constexpr int kBuiltInWidth = 640;

/// A black frame and then a white one, at five a second.
std::string BlinkingVideo() {
  std::string video = "YUV4MPEG2 W16 H8 F5:1 Ip C420jpeg\n";
  // Each 16 by 8 frame has 128 bytes of luma and 64 of chroma, two planes of 8 by 4. 0x10 and 0xeb
  // are black and white in video range, and chroma of 0x80 has no colour.
  for (const char luma : {'\x10', '\xeb'}) video += "FRAME\n" + std::string(16 * 8, luma) + std::string(64, '\x80');
  return video;
}

class CrossPromoTest : public SdkTest {
 protected:
  std::string ServePicture(const std::string& path, bool isHeld = false) {
    // Twelve bytes of 255 make three opaque white pixels. The file is encoded again for each call
    // and also stays in the data folder, where one test uses it as an earlier download.
    Bitmap{3, 1, std::vector<uint8_t>(12, 255)}.SavePng(device.DataFolder() / "scratch.png");
    // A held reply keeps its request open until server.Release().
    return server.Serve(path, {Platform::ReadFile(device.DataFolder() / "scratch.png").value(), 200, isHeld});
  }

  /// Starts the game with a remote catalogue of this one promo.
  void StartWith(Value::Map entry, bool awaitsModule = true) {
    entry["title"] = "Remote";
    // Gives each promo a built-in picture to fall back on unless the test chooses its own path.
    if (!entry.Contains("localImagePath")) entry["localImagePath"] = "promo/lanternBay.svg";
    SetRemoteValues(ToJson(Value::Map{{"crossPromoData", Value::Map{{"Promos", Value::Map{{"one", entry}}}}}}));
    StartUp();
    // Tests that hold a reply back must pass false, since the module is not ready until its
    // pictures are settled and this would wait out the 10 seconds.
    if (awaitsModule) RunUntil([] { return Halvick::Instance().Ready(); }, 10);
  }

  static const CrossPromo& Promo() { return *Halvick::GetMappedPromo("one"); }
  static int WidthOf(int index) { return Halvick::LoadImage(Promo(), Resolution::HighResolution, index).value().width; }

  /// The downloaded files.
  std::vector<fs::path> Files() const {
    std::vector<fs::path> files(fs::directory_iterator(device.DataFolder()), {});
    // Downloads are told by names of 36 characters, extension aside. That leaves out scratch.png
    // and whatever else lies in the folder.
    std::erase_if(files, [](const fs::path& file) { return file.stem().string().size() != 36; });
    return files;
  }

  void PlaceCard(const std::string& parameters) {
    Load("Screen: {Canvas: {}, children: {Card: {use: sdk/promoCard, with: {" + parameters + "}}}}");
  }
  bool IsCardShown() { return FindObject("Promo").IsActiveSelf(); }

  LoopbackServer server;
};

TEST_F(CrossPromoTest, PicturesAreFetchedOnceAndDroppedWithTheirAddress) {
  const Value::List both{ServePicture("/a"), ServePicture("/b")};
  // Both resolutions name the same two addresses, and each address is fetched once: two files, not
  // four.
  StartWith({{"hrImages", both}, {"lrImages", both}});
  EXPECT_EQ(Files().size(), 2u);
  // /b is no longer named, but the empty entry makes the list incomplete, so its file stays. The
  // next start has a complete list without it, and the file is dropped.
  StartWith({{"hrImages", Value::List{both[0], ""}}});
  EXPECT_EQ(Files().size(), 2u) << "an empty address keeps everything";
  StartWith({{"hrImages", Value::List{both[0]}}});
  ASSERT_EQ(Files().size(), 1u);
  EXPECT_EQ(server.RequestCount("/a"), 1);
  // An index outside the list, below or above, still yields a picture.
  EXPECT_THAT((std::array{WidthOf(0), WidthOf(-1), WidthOf(5)}), Each(3));

  // The record still names the file, so a start must check that it exists and not trust the record
  // alone.
  fs::remove(Files()[0]);
  EXPECT_EQ(WidthOf(0), kBuiltInWidth);
  StartWith({{"hrImages", Value::List{both[0]}}});
  EXPECT_EQ(WidthOf(0), 3) << "a file that is gone is fetched again";
}

TEST_F(CrossPromoTest, WhatFailsIsNotCachedAndFallsBackOnTheBuiltInPicture) {
  // A server error, a reply that begins like a PNG but is none, and an address that is not on the
  // web. The module still gets ready, and each index shows the built-in picture.
  const Value::List addresses{server.Serve("/broken", {"oops", 500}), server.Serve("/garbage", {"\x89PNG oops"}),
                              "file:///etc/hostname"};
  ExpectError("Couldn't download");
  StartWith({{"hrImages", addresses}});
  EXPECT_TRUE(Halvick::Instance().Ready());
  EXPECT_EQ(Files().size(), 1u);
  EXPECT_THAT((std::array{WidthOf(0), WidthOf(1), WidthOf(2)}), Each(kBuiltInWidth));

  // The same address now works. Had the failure been recorded, the picture would not be requested
  // again.
  ServePicture("/broken");
  StartWith({{"hrImages", addresses}, {"videoUrl", server.Serve("/video", {"bytes"})}});
  EXPECT_EQ(WidthOf(0), 3);

  ExpectError("No space left");
  // Makes every step of a file write fail, as a full disk would. The download still ends, and the
  // next request starts a new one instead of returning the failed one.
  device.files.beforeStep = [](auto) { return false; };
  const auto download = Halvick::DownloadVideo(Promo());
  EXPECT_TRUE(RunUntil([&] { return download->isDone; }));
  device.files.beforeStep = nullptr;
  EXPECT_THAT(Halvick::DownloadVideo(Promo()), AllOf(NotNull(), Ne(download)));
}

TEST_F(CrossPromoTest, TheCatalogueAndTheRecordCannotChooseAPath) {
  const fs::path outside = device.DataFolder() / "elsewhere/precious";
  device.files.Write(outside, "keep");
  // The record names an address that the catalogue no longer has, with a file outside the module's
  // own. Cleaning up after that address must not delete it.
  device.preferences.SetString("persistentData", ToJson(Value::Map{{"m_keys", Value::List{"http://old"}},
                                                                   {"m_values", Value::List{outside.string()}}}));
  // Each value tries to lead out of its place: an extension that climbs a folder, local paths
  // outside the promo content, and addresses that are no web addresses.
  StartWith({{"videoUrl", server.Serve("/video", {"bytes"})},
             {"remoteVideoExtension", "/../escaped.sh"},
             {"localImagePath", "../content/promo/lanternBay.svg"},
             {"localVideoPath", outside.string()},
             {"impressionUrl", "not an address"},
             {"clickUrl", "file:///bin/sh"}});
  EXPECT_TRUE(fs::exists(outside));

  ExpectError("localImagePath is invalid");
  ExpectError("No local video promotion available");
  EXPECT_FALSE(Halvick::LoadLocalImage(Promo()));
  EXPECT_FALSE(Halvick::GetLocalVideoPath(Promo()));
  const auto download = Halvick::DownloadVideo(Promo());
  // While a download is running, asking again returns the same one, so the file is not fetched
  // twice.
  EXPECT_EQ(Halvick::DownloadVideo(Promo()), download);
  RunUntil([&] { return download->isDone; });
  EXPECT_THAT(Files(), ElementsAre(Halvick::GetVideoPath(Promo()).value()));
  // The extension from the catalogue was refused as a whole, and the video is stored without any.
  EXPECT_FALSE(Files().at(0).has_extension());

  // The first click has a file address and opens nothing; the second shows that a store address
  // does.
  Halvick::Click(Promo());
  Step();
  Halvick::Click({.clickUrl = "market://next"});
  Step();
  EXPECT_THAT(device.openedUrls, ElementsAre("market://next"));
}

TEST_F(CrossPromoTest, AnOlderRecordIsMigratedAndADamagedOneForgotten) {
  const std::string address = ServePicture("/a");
  const std::string file = device.DataFolder() / "scratch.png";
  // The older form keeps the addresses and files as two parallel lists at the top level, where the
  // present one has them under "images".
  device.preferences.SetString("persistentData",
                               ToJson(Value::Map{{"m_keys", Value::List{address}}, {"m_values", Value::List{file}}}));
  StartWith({{"hrImages", Value::List{address}}});
  EXPECT_EQ(WidthOf(0), 3);
  // The picture came from the file in the migrated record, with no request to the server.
  EXPECT_EQ(server.RequestCount("/a"), 0);

  ExpectError("The record of downloads is damaged");
  // One is not JSON at all, and the other has an address with no file to match it. Either way the
  // record is dropped and the picture fetched anew, hence two requests in all.
  for (const char* damaged : {"{", R"({"images": {"m_keys": ["a"], "m_values": []}})"}) {
    device.preferences.SetString("persistentData", damaged);
    StartWith({{"hrImages", Value::List{address}}});
    EXPECT_TRUE(Halvick::Instance().Ready());
  }
  EXPECT_EQ(server.RequestCount("/a"), 2);
}

TEST_F(CrossPromoTest, AnAbsentTableFailsAndAnEmptyOneHasNothingToShow) {
  // A table with no promos is a valid catalogue: the module starts and has nothing to show.
  // Without the table it fails to initialize.
  SetRemoteValues(R"({"crossPromoData": {"Promos": {}}})");
  StartUp();
  EXPECT_TRUE(Halvick::Instance().Ready());
  EXPECT_FALSE(Halvick::CanShowCrossPromo());

  ExpectError("[HALVICK] The cross-promotion catalogue has no table of promos");
  SetRemoteValues(R"({"crossPromoData": {}})");
  StartUp();
  EXPECT_EQ(Events("InitializationCompleted").at(0)["Halvick_Result"], "FailedToInitialize");
}

TEST_F(CrossPromoTest, ASilentServerCostsTheModuleButNotTheGame) {
  // The slow fetch uses up most of the shared time-out in simulated time; an open request has to be sat out.
  Drive("sdk-script firebase.fetch delay 9.5");
  ExpectError("[HALVICK] Timeout");
  StartWith({{"hrImages", Value::List{ServePicture("/a", true)}}}, false);
  RunFor(0.6);
  EXPECT_EQ(Events("InitializationCompleted").at(0)["Halvick_Result"], "FailedToInitialize");
  server.Release();
  // The picture that arrives after the time-out is still stored for a later run, but does not make
  // the module ready in this one.
  EXPECT_TRUE(RunUntil([&] { return Files().size() == 1; }));
  EXPECT_FALSE(Halvick::Instance().Ready());
}

TEST_F(CrossPromoTest, ACardWaitsForItsPictureAndOpensTheStoreOncePerImpression) {
  StartWith({{"hrImages", Value::List{ServePicture("/a", true)}},
             {"impressionUrl", server.Url("/seen")},
             {"clickUrl", "https://example.test/store"}},
            false);
  PlaceCard("");
  // Called while the picture is still held back; the card stays hidden until it arrives and then
  // shows itself.
  Get<Views::CrossPromoCard>().Load();
  EXPECT_FALSE(IsCardShown());
  server.Release();
  ASSERT_TRUE(RunUntil([&] { return IsCardShown(); }));
  EXPECT_EQ(Get<Image>("Picture").sprite->Aspect(), 3);
  EXPECT_EQ(Get<Text>("Title").text, "Remote");

  // Two clicks in a row open the store once. The tap that follows opens it a second time, which
  // makes two openings and two requests to the impression address.
  Halvick::Click(Promo());
  Halvick::Click(Promo());
  RunUntil([&] { return device.openedUrls.size() == 1; });
  Drive("tap Promo");
  RunFor(6);
  EXPECT_EQ(device.openedUrls.size(), 2u);
  EXPECT_EQ(server.RequestCount("/seen"), 2);

  // A card that is switched off lets go of its picture.
  FindObject("Card").SetActive(false);
  EXPECT_FALSE(Get<Image>("Picture").sprite);
}

TEST_F(CrossPromoTest, ACardDownloadsItsVideoAndLoopsIt) {
  ExpectError("Video path for Remote is invalid.");
  StartWith({{"videoUrl", server.Serve("/video", {BlinkingVideo()})}, {"remoteVideoExtension", ".y4m"}});
  PlaceCard("playVideo: true, loadManually: true");
  std::vector<bool> isWhite;
  // Looks at the last pixel of the 16 by 8 frame, which is right only if the frame was decoded in
  // full.
  Get<VideoPlayer>().onFrame.Add(this, [&](const Bitmap& frame) { isWhite.push_back(frame.At(15, 7).r > 0.9f); });
  // loadManually holds the card back until Load is called.
  RunFor(1);
  EXPECT_FALSE(IsCardShown());

  Get<Views::CrossPromoCard>().Load();
  ASSERT_TRUE(RunUntil([&] { return IsCardShown(); }));
  // At five frames a second, 0.7 seconds show frames at 0, 0.2, 0.4 and 0.6. The clip has two, so
  // the third and fourth prove that it loops.
  RunFor(0.7);
  EXPECT_THAT(isWhite, ElementsAre(false, true, false, true));
  EXPECT_EQ(Get<Image>("Video").sprite->Aspect(), 2);
}

TEST_F(CrossPromoTest, TheBuiltInVideoPlaysAndAPlaylistDoesNot) {
  ExpectError("No video promotion available for Lantern Bay");
  // No remote values are set, so this part runs on the built-in catalogue and its own video.
  StartUp();
  PlaceCard("playVideo: true, pinned: true");
  RunFor(3);
  EXPECT_TRUE(IsCardShown() && Get<VideoPlayer>().IsPlaying());

  ExpectError("Video path for Remote is invalid.");
  ExpectError("Cannot play");
  // The playlist points at a video that exists and can be played, so the failure comes from
  // refusing the playlist and not from what it names.
  device.files.Write(device.DataFolder() / "other.y4m", BlinkingVideo());
  StartWith({{"videoUrl", server.Serve("/video", {"ffconcat version 1.0\nfile other.y4m\n"})}});
  PlaceCard("playVideo: true");
  EXPECT_TRUE(RunUntil([&] { return LogCount("Cannot play") > 0; }));
  EXPECT_FALSE(IsCardShown());
}

}  // namespace
}  // namespace OrvalleGames::HalvickModule
