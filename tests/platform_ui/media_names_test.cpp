// Movies and sounds of any name play: the program opens the file itself
// and hands the media library the open file; a movie that cannot play says
// why.

#include "platform/core/paths.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/names_users_have.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/backend_library.h"
#include "platform/ui/media_backend.h"
#include "platform/ui/media_control.h"
#include "platform/ui/sound.h"
#include "tools/datagen/avi_writer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

namespace fs = std::filesystem;

// A movie of a few pictures and their silence.
void WriteShortMovie(const fs::path& path) {
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "JPG"));
    datagen::AviWriter movie(64, 48, 10, 8000);
    for (int frame = 0; frame < 3; ++frame)
        movie.AddFrame(jpeg, std::vector<std::int16_t>(800, 0));
    movie.Write(vyx::ProgramPath(path));
}

// A movie played through the programs' media back end. The toolkit's FFmpeg
// back end of Qt 6.4 never frees the options dictionary of a codec it opens
// (its plug-in has no call that frees one): a few dozen bytes a movie, the
// library's own. The leak checker's stacks (fast unwinding, its default)
// end at av_malloc inside FFmpeg, so no suppression line can name that
// allocation alone: what the play allocates is left out of the leak report,
// and nothing else the tests do.
bool Play(const fs::path& movie, CString& whyNot) {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler leftByTheBackEnd;
#endif
    return vyx::PlayVideoFullScreen(vyx::ProgramPath(movie), &whyNot);
}

// Sound off: the test machine may have no output, and the movie's picture
// is what is looked for.
class MediaNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        vyx::SelectMediaBackend(); // the programs' back end, as they choose it at start
        TestApp();
        ::setenv("VYX_SOUND", "off", 1);
    }
    void TearDown() override { ::unsetenv("VYX_SOUND"); }
};

TEST_F(MediaNamesTest, AMovieOfAnyNamePlays) {
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        TempFolder home("movie-names");
        const fs::path movie = home / name / (name + ".avi");
        fs::create_directories(movie.parent_path());
        WriteShortMovie(movie);
        CString whyNot;
        EXPECT_TRUE(Play(movie, whyNot)) << kind << ": " << whyNot.str();
    }
}

TEST_F(MediaNamesTest, AMovieThatCannotPlaySaysWhy) {
    TempFolder home("movie-broken");
    const fs::path broken = home / "broken.avi";
    std::ofstream(broken) << "RIFF and nothing of a movie";
    const fs::path unreadable = home / "unreadable.avi";
    WriteShortMovie(unreadable);
    fs::permissions(unreadable, fs::perms::none);
    // Missing, not a movie, and (unless the test runs as root) unreadable.
    for (const fs::path& movie : {home / "missing.avi", broken, unreadable}) {
        if (movie == unreadable && ::geteuid() == 0)
            continue;
        CString whyNot;
        EXPECT_FALSE(Play(movie, whyNot)) << movie;
        EXPECT_FALSE(Trimmed(whyNot).IsEmpty()) << movie;
    }
}

// A sound from a device that is not an open file plays as a file too: the
// play returns (it once handed the device back to itself without end), and
// leaves nothing behind (the back end's reader of a device, with its 32 KiB
// buffer, was never freed).
TEST_F(MediaNamesTest, ASoundFromADeviceThatIsNoFileIsPlayedAsAFile) {
    vyx::IMediaBackend* media = vyx::MediaBackend();
    ASSERT_NE(media, nullptr);
    auto sound = std::make_unique<QBuffer>();
    sound->setData(QByteArray("RIFF\x24\0\0\0WAVE", 12));
    ASSERT_TRUE(sound->open(QIODevice::ReadOnly));
    std::unique_ptr<vyx::ISoundPlayer> player = media->MakeSoundPlayer();
    ASSERT_NE(player, nullptr);
    player->Play(std::move(sound));
    player->Stop();
}

// Records the file each sound hands the player.
class RecordingSoundPlayer : public vyx::ISoundPlayer {
public:
    explicit RecordingSoundPlayer(std::vector<QByteArray>& played) : m_played(played) {}
    bool Play(std::unique_ptr<QIODevice> file) override {
        m_played.push_back(file->readAll());
        return true;
    }
    void Stop() override {}

private:
    std::vector<QByteArray>& m_played;
};

TEST_F(MediaNamesTest, ASoundOfAnyNameReachesThePlayer) {
    std::vector<QByteArray> played;
    const auto previous =
        vyx::SetSounds(vyx::SoundServiceOver(std::make_unique<RecordingSoundPlayer>(played)));
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        TempFolder home("sound-names");
        const fs::path sound = home / name / (name + ".wav");
        fs::create_directories(sound.parent_path());
        const std::string wave = std::string("RIFF\x24\0\0\0WAVE", 12) + kind;
        std::ofstream(sound, std::ios::binary) << wave;
        played.clear();
        EXPECT_TRUE(PlaySound(vyx::ProgramPath(sound), nullptr, SND_ASYNC | SND_FILENAME)) << kind;
        EXPECT_EQ(played, std::vector<QByteArray>{QByteArray::fromStdString(wave)}) << kind;
    }
    vyx::SetSounds(previous);
}

} // namespace
