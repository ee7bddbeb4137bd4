/*
 * Makes a tiny movie with ffmpeg and plays it through the player, the decoder and the full-screen
 * movie. Since the red of a picture gives its frame number and the sound is a pure tone, a pixel
 * and a frequency are enough to tell what is being shown and heard. The player adds its reports to
 * one string, so their order and number are checked together. Damaged and missing files must still
 * come to an end, because a game may be waiting for it.
 */
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/audio/FullScreenMovie.h"
#include "engine/audio/MoviePlayer.h"
#include "engine/audio/movie/MovieDecoder.h"
#include "engine/audio/movie/Mp4.h"
#include "engine/content/Content.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/audio/Hearing.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr float kSoundTrack = 800;

/// "tiny.mp4" lasts a second, and hums. Each of its ten frames is 20 redder than the one before.
class MovieTest : public EngineTest {
protected:
    // Needs an ffmpeg with the AV1 and Opus encoders on the path, and fails the test without one.
    // The asset folder is set to the scratch folder so that the movie can be played by its bare
    // name.
    void SetUp() override {
        Files::SetAssetFolder(ScratchFolder());
        const std::string command = fmt::format(
            "ffmpeg -nostdin -v error -f lavfi -i 'color=s=50x30:r=10:d=1,format=rgb24,geq=r=20*N:g=100:b=0' "
            "-f lavfi -i 'aevalsrc=0.4*sin(2*PI*{}*t):d=1' -pix_fmt yuv420p -c:v libaom-av1 -cpu-used 8 -c:a libopus "
            "-ar 48000 '{}'",
            kSoundTrack, path);
        ASSERT_EQ(std::system(command.c_str()), 0);
        player->onFirstFrame = [this] { reports += "first "; };
        player->onFinished = [this] { reports += "end "; };
    }

    std::string path = ScratchFolder() + "/tiny.mp4";
    Ref<MoviePlayer> player = Spawn(R"({"MoviePlayer": {}})")->Get<MoviePlayer>();
    std::string reports;
};

bool IsDecoderLoaded() {
    std::string maps;
    // The list of mapped files holds no zero byte, so reading up to one takes in the whole of it.
    // A loaded library appears there by its file name.
    std::getline(std::ifstream("/proc/self/maps"), maps, '\0');
    return Contains(maps, "libdav1d");
}

TEST_F(MovieTest, KeepsRealTimeUndrawnWithoutLoadingTheDecoder) {
    const Ref<RawImage> image = Spawn(R"({"RawImage": {}})")->Get<RawImage>();
    Time::SetScale(0);
    player->SetDisplay(image);
    player->Play("tiny.mp4");
    EXPECT_EQ(reports, "");
    RunSeconds(0.9f);
    EXPECT_EQ(reports, "first ");
    // The size is known although no picture has been decoded, as the check for the library below
    // shows.
    EXPECT_EQ(image->texture.Width(), 50);
    RunSeconds(0.2f);
    EXPECT_FALSE(player->IsPlaying());
    // Well past the end, to show that it is reported once and not again in later frames.
    RunSeconds(2);
    EXPECT_EQ(reports, "first end ");
    EXPECT_FALSE(IsDecoderLoaded());

    player->Close();
    EXPECT_FALSE(image->texture);
}

TEST_F(MovieTest, AlwaysReportsItsEnd) {
    const std::string whole = *Files::Read(path);
    // ffmpeg puts the index of an MP4 at the end by default, so losing the last 200 bytes makes
    // the file unreadable.
    WriteContent("cut.mp4", whole.substr(0, whole.size() - 200));
    WriteContent("text.mp4", "not a movie at all");
    // Looping must not restart a broken file, which would report an end more than once in the five
    // frames.
    player->loop = true;
    for (const char* name : {"missing.mp4", "cut.mp4", "text.mp4", ""}) {
        reports.clear();
        player->Play(name);
        RunFrames(5);
        EXPECT_EQ(reports, "end ") << name;
    }

    reports.clear();
    player->Play("tiny.mp4");
    RunSeconds(2.5f);
    // The first frame is reported for the first round alone, the end after each of the two rounds
    // completed in 2.5 s.
    EXPECT_EQ(reports, "first end end ");
}

TEST_F(MovieTest, DecodesEveryFrameUpToTheLastAndUnloadsWithTheLastDecoder) {
    MovieDecoder::Owner decoder = MovieDecoder::Open(path);
    ASSERT_TRUE(decoder);
    EXPECT_TRUE(IsDecoderLoaded());
    for (int frame : {0, 1, 2, 6, 8, 9, 30}) {
        // Asks for the middle of a frame's tenth of a second, so rounding cannot pick its
        // neighbour. The last pixel of the 50 by 30 picture also shows that rows and edges line
        // up. Frame 30 is past the end and gives frame 9, with a red of 180.
        const Pixel corner = decoder->PictureAt(frame * 0.1 + 0.05).At(49, 29);
        EXPECT_NEAR(corner.r, 20 * std::min(frame, 9), 6) << frame;
        EXPECT_NEAR(corner.g, 100, 6);
        EXPECT_EQ(corner.a, 255);
    }
    MovieDecoder::Owner second = MovieDecoder::Open(path);
    // The library must stay loaded as long as another decoder uses it, and that one must still
    // work.
    decoder.reset();
    EXPECT_TRUE(IsDecoderLoaded());
    EXPECT_EQ(second->PictureAt(0.05).At(49, 29).a, 255);
    second.reset();
#ifndef __SANITIZE_ADDRESS__  // which keeps every library loaded, for its leak check
    EXPECT_FALSE(IsDecoderLoaded());
#endif
}

TEST_F(MovieTest, AFileCutShortShowsItsLastWholePictureToTheEnd) {
    const std::string wholePath = Content::DefaultFolders().front() + "/assets/killVideo.mp4";
    const std::string whole = *Files::Read(wholePath);
    const std::string cut = whole.substr(0, whole.size() / 2);
    Files::Write(path, cut);
    const Mp4::File file = *Mp4::Read(cut);
    const Mp4::Track& held = *file.Find("av01");
    // The half file still opens and lists the samples it holds whole. The time of the last one
    // must be before 3 s, so that the picture asked for at 4 s is surely missing from it.
    const double lastHeld = held.SecondsOf(held.samples.back());
    ASSERT_LT(lastHeld, 3);

    const MovieDecoder::Owner decoder = MovieDecoder::Open(path);
    ASSERT_TRUE(decoder);
    const Bitmap end = decoder->PictureAt(4);
    const MovieDecoder::Owner reference = MovieDecoder::Open(wholePath);
    EXPECT_EQ(end.pixels, reference->PictureAt(lastHeld).pixels);
    // Guards the check above: if the movie stood still, showing the wrong picture would go
    // unnoticed.
    EXPECT_NE(end.pixels, reference->PictureAt(4).pixels);
    const size_t heard = decoder->DecodeSound().samples.size();
    EXPECT_GT(heard, 0u);
    EXPECT_LT(heard, reference->DecodeSound().samples.size());
}

TEST_F(MovieTest, IsHeardUntilItIsHidden) {
    Audio::OpenLoopback();
    player->Play("tiny.mp4");
    EXPECT_GT(Strength(Hear(), kSoundTrack), kHeard);
    player->Owner().SetActive(false);
    EXPECT_LT(Strength(Hear(), kSoundTrack), kUnheard);
}

TEST_F(MovieTest, FullScreenHoldsTheGameAndItsSoundAndFillsThePicture) {
    constexpr float kMusic = 300;
    Audio::OpenLoopback();
    WriteContent("sounds/hum.json", R"({"loop": 1, "layers": [{"wave": "sine", "pitch": 300}]})");
    Spawn(R"({"AudioSource": {"clip": "hum", "loop": true, "playOnShow": true}})");
    const int frameBefore = Time::FrameCount();

    FullScreenMovie::Play("tiny.mp4", false);
    // The movie was started with false, so this touch must not end it.
    Input::InjectPress({10, 10});
    RunSeconds(0.55f);
    // The game's frame count stands still while the movie's own time goes on.
    EXPECT_EQ(Time::FrameCount(), frameBefore);
    const std::vector<float> mix = Hear();
    EXPECT_GT(Strength(mix, kSoundTrack), kHeard);
    EXPECT_LT(Strength(mix, kMusic), kUnheard);
    // At 0.55 s the movie shows frame 5, whose red is 5 * 20 = 100. A pixel near the corner shows
    // that the picture reaches the edge of the screen.
    EXPECT_NEAR(Graphics::TakePicture().At(1, 1).r, 100, 6);

    RunSeconds(0.6f);
    EXPECT_GT(Time::FrameCount(), frameBefore);
    EXPECT_GT(Strength(Hear(), kMusic), kHeard);
}

TEST_F(MovieTest, FullScreenEndsEarlyOnATouchOrAMissingFile) {
    // The key is held when the movie starts and let go during it. That release must not end the
    // movie, unlike the touch after it, and is passed on to the game afterwards.
    Input::InjectKey(Key::D, true);
    RunFrames(1);
    FullScreenMovie::Play("tiny.mp4", true);
    Input::InjectKey(Key::D, false);
    RunFrames(3);
    EXPECT_TRUE(FullScreenMovie::IsPlaying());
    Input::InjectPress({10, 10});
    RunFrames(1);
    EXPECT_FALSE(FullScreenMovie::IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(Input::MousePressed()) << "the touch was the movie's";
    EXPECT_TRUE(Input::KeyReleased(Key::D)) << "the game still learns what was let go meanwhile";

    FullScreenMovie::Play("missing.mp4", false);
    RunFrames(1);
    EXPECT_FALSE(FullScreenMovie::IsPlaying());
}

}  // namespace
