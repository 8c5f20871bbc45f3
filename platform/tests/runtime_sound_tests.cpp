// The asynchronous wave player: which paths play as themselves and which play the default sound
// (FIFOs and devices are never opened), and, where the machine lists an audio output, a wave
// file that really loads and plays.
#include "platform/runtime/sound.h"
#include "tests/support/tempdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <sys/stat.h>

namespace vgk {
namespace {

QByteArray Le32(quint32 v) {
    return QByteArray(reinterpret_cast<const char*>(&v), 4);
}

// A mono 16-bit wave of a 440 Hz tone.
QByteArray WaveBytes(int samples) {
    QByteArray data;
    for (int i = 0; i < samples; ++i) {
        const qint16 s = qint16(8000 * std::sin(2 * M_PI * 440 * i / 22050.0));
        data.append(reinterpret_cast<const char*>(&s), 2);
    }
    return "RIFF" + Le32(36 + quint32(data.size())) + "WAVEfmt " + Le32(16) +
           QByteArray("\x01\x00\x01\x00", 4) + Le32(22050) + Le32(44100) +
           QByteArray("\x02\x00\x10\x00", 4) + "data" + Le32(quint32(data.size())) + data;
}

QString Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

TEST(SoundPaths, OnlyARegularReadableWavePlaysAsItself) {
    test::TempDir dir;
    const QString wave = Write(dir.file("a.wav"), WaveBytes(100));
    const QString fifo = dir.file("fifo.wav");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString unreadable = Write(dir.file("locked.wav"), WaveBytes(100));
    QFile::setPermissions(unreadable, QFile::WriteOwner);
    const bool root = ::geteuid() == 0;
    struct Case {
        QString path;
        bool playsItself;
    } cases[] = {
        {wave, true},
        {QString(), false},
        {dir.file("missing.wav"), false},
        {dir.path(), false},
        {fifo, false}, // never opened: opening a FIFO for reading would block
        {QStringLiteral("/dev/zero"), false},
        {Write(dir.file("text.wav"), "RIFF1234WAVX and more"), false},
        {Write(dir.file("short.wav"), "RIFF"), false},
        {QString::fromUtf8("a\0b", 3), false},
        {unreadable, root},
    };
    RecordingSoundPlayer player;
    for (const Case& c : cases) {
        player.played.clear();
        PlaySoundAsync(c.path);
        EXPECT_EQ(player.played, QStringList{c.playsItself ? c.path : QString()}) << qPrintable(c.path);
    }
}

TEST(SoundPaths, TheDefaultSoundIsABuiltInWave) {
    QFile f(QStringLiteral(":/vgk/sounds/default.wav"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray head = f.read(12);
    EXPECT_TRUE(head.startsWith("RIFF") && head.endsWith("WAVE"));
    EXPECT_EQ(DefaultSoundUrl(), QStringLiteral("qrc:/vgk/sounds/default.wav"));
}

TEST(SoundPlayback, AGeneratedWaveLoadsAndPlaysWhereAnOutputIsListed) {
    if (QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "Qt lists no audio output on this machine";
    test::TempDir dir;
    const QString wave = Write(dir.file("tone.wav"), WaveBytes(22050));
    SetSoundPlayer(nullptr);
    PlayThroughQt(wave);
    // The player starts on Qt's own threads: wait for it, with room for a loaded machine.
    QtSoundState state;
    QElapsedTimer wait;
    wait.start();
    while (!(state.ready && state.playing) && wait.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
        state = QtPlayerState();
    }
    EXPECT_TRUE(state.source.endsWith(QStringLiteral("tone.wav")));
    EXPECT_TRUE(state.ready);
    EXPECT_TRUE(state.playing);
}

} // namespace
} // namespace vgk
