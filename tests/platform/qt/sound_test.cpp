// What a sound text plays: an existing file, a theme sound, or nothing at all; and the alert beeps.
#include "platform/qt/sound.h"
#include "tests/platform/qt/support/recorders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(Sound, FilesAndThemeNamesPlayAndAnythingElseDoesNot) {
    SoundRecorder sounds;
    QTemporaryDir dir;
    const QString file = dir.filePath("ding.wav");
    QFile(file).open(QIODevice::WriteOnly);
    const QString marker = dir.filePath("ran");
    const std::string shellText = "bell; touch " + marker.toStdString();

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
    sounds.themeSounds.clear();
    EXPECT_TRUE(MessageBeep(MB_ICONASTERISK));
    EXPECT_EQ(sounds.played,
              (std::vector<std::string>{"theme:dialog-information", "theme:dialog-warning", "beep"}));
}
