// What a sound text plays: an existing file, a theme sound, or nothing at all; and the alert beeps.
#include "platform/qt/sound.h"
#include "tests/platform/qt/support/recorders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <unistd.h>

TEST(Sound, FilesAndThemeNamesPlayAndAnythingElseDoesNot) {
    SoundRecorder sounds;
    QTemporaryDir dir;
    const QString file = dir.filePath("ding.wav");
    // Creates an empty file, closed again at once; the recorder never reads it, so existing is
    // enough.
    QFile(file).open(QIODevice::WriteOnly);
    // This file would appear only if one of the texts below were run by a shell.
    const QString marker = dir.filePath("ran");
    const std::string shellText = "bell; touch " + marker.toStdString();

    // Each text is paired with the one record it must leave; an empty string means nothing is
    // played and the call returns FALSE.
    const std::pair<std::string, std::string> cases[] = {
        {file.toStdString(), "file:" + file.toStdString()},
        {"bell", "theme:bell"},
        {"dialog-warning", "theme:dialog-warning"},
        {dir.filePath("missing.wav").toStdString(), ""},
        {"no-such-theme-sound", ""},
        {shellText, ""},
        {"$(touch " + marker.toStdString() + ")", ""},
        {"bell sound", ""},
        {"-bell", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        sounds.played.clear();
        const BOOL played = sndPlaySound(text.c_str(), SND_ASYNC);
        EXPECT_EQ(played, expected.empty() ? FALSE : TRUE);
        EXPECT_EQ(sounds.played,
                  expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
    }
    EXPECT_FALSE(sndPlaySound(nullptr, SND_ASYNC));
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(Sound, HomeRelativeFileNamesAreExpanded) {
    SoundRecorder sounds;
    // The folder has to lie under the home folder for a "~/" path to reach it. Qt replaces the
    // XXXXXX with a unique part.
    QTemporaryDir dir(QDir::homePath() + "/kovi-sound-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    QFile(dir.filePath("ding.wav")).open(QIODevice::WriteOnly);
    const std::string text = "~/" + QDir::home().relativeFilePath(dir.filePath("ding.wav")).toStdString();
    EXPECT_TRUE(sndPlaySound(text.c_str(), SND_ASYNC));
    EXPECT_EQ(sounds.played, std::vector<std::string>{"file:" + dir.filePath("ding.wav").toStdString()});
}

TEST(Sound, MessageBeepPlaysTheIconsSoundOrBeeps) {
    SoundRecorder sounds;
    EXPECT_TRUE(MessageBeep(MB_ICONASTERISK));
    EXPECT_TRUE(MessageBeep(MB_ICONEXCLAMATION));
    // Without theme sounds the recorder refuses the name and records nothing, so the third call
    // leaves only "beep".
    sounds.themeSounds.clear();
    EXPECT_TRUE(MessageBeep(MB_ICONASTERISK));
    EXPECT_EQ(sounds.played,
              (std::vector<std::string>{"theme:dialog-information", "theme:dialog-warning", "beep"}));
}

// The desktop's output on a machine without a sound device (an ALSA configuration that defines none):
// the sounds fail, the beep is the window system's, and the sound library's device errors never reach
// standard error.
TEST(Sound, WithoutASoundDeviceNothingReachesStandardError) {
    QTemporaryDir dir;
    const QString config = dir.filePath("no-devices.conf");
    ASSERT_TRUE(QFile(config).open(QIODevice::WriteOnly));
    // The file is empty and so defines no devices. Both variables are set before the output is
    // used, and they stay set for the rest of the process.
    qputenv("ALSA_CONFIG_PATH", config.toLocal8Bit());
    qputenv("CANBERRA_DRIVER", "alsa");
    SetSoundOutput(nullptr);

    FILE* capture = std::tmpfile();
    ASSERT_NE(capture, nullptr);
    // Flushing first keeps earlier buffered text out of the capture.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    // Redirects the descriptor itself, so output from libraries is caught too. Nothing up to the
    // restoring dup2 may leave the test early, or standard error would stay redirected.
    dup2(fileno(capture), STDERR_FILENO);
    for (int i = 0; i < 3; ++i) {
        MessageBeep(MB_ICONASTERISK);
        sndPlaySound("bell", SND_ASYNC);
    }
    // Pushes buffered text into the capture before the real descriptor returns.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);

    // Both descriptors share one file position, which stands after whatever was written.
    std::rewind(capture);
    std::string written;
    // c is an int so that EOF stays distinct from a 0xFF byte.
    for (int c; (c = std::fgetc(capture)) != EOF;)
        written += char(c);
    std::fclose(capture);
    EXPECT_EQ(written, "");
}
