/*
 * Plays sound files through a replaceable player. PlaySoundAsync accepts a path only if it is a
 * regular file whose first 12 bytes carry a RIFF and WAVE header; any other path becomes an empty
 * name, which the Qt player turns into the built-in default sound. Sound() returns the player set
 * with SetSoundPlayer, or else one static Qt player.
 */
#include "platform/runtime/sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace vgk {

namespace {

class QtSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& file) override {
        if (!QCoreApplication::instance()) return;
        // The effect is parented to the application object, and the QPointer goes null if that
        // object deletes it, so the next call creates a fresh one.
        if (!effect_) effect_ = new QSoundEffect(QCoreApplication::instance());
        effect_->stop();
        effect_->setSource(file.isEmpty() ? QUrl(DefaultSoundUrl()) : QUrl::fromLocalFile(file));
        effect_->play(); // starts once loaded
    }

    QtSoundState state() const {
        if (!effect_) return {};
        return {effect_->source().toString(), effect_->status() == QSoundEffect::Ready,
                effect_->isPlaying()};
    }

private:
    QPointer<QSoundEffect> effect_;
};

// Null until SetSoundPlayer is called; null again falls back to the Qt player.
SoundPlayer* installed = nullptr;

QtSoundPlayer& QtPlayer() {
    static QtSoundPlayer qt;
    return qt;
}

} // namespace

QString DefaultSoundUrl() {
    return QStringLiteral("qrc:/vgk/sounds/default.wav");
}

bool IsPlayableWave(const QString& path) {
    if (path.isEmpty()) return false;
    const QByteArray native = QFile::encodeName(path);
    // A NUL byte would cut the C path short and name a different file, so such a path is refused.
    if (native.contains('\0')) return false;
    struct stat st {};
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // Opened without blocking and checked again: a file swapped for a FIFO since is not read.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    bool ok = false;
    struct stat fst {};
    // Twelve bytes hold "RIFF", a four-byte size and "WAVE"; a shorter file cannot match and is
    // not read.
    if (::fstat(fd, &fst) == 0 && S_ISREG(fst.st_mode) && fst.st_size >= 12) {
        char head[12];
        ok = ::read(fd, head, sizeof head) == ssize_t(sizeof head) &&
             std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
    }
    ::close(fd);
    return ok;
}

SoundPlayer& Sound() {
    return installed ? *installed : static_cast<SoundPlayer&>(QtPlayer());
}

QtSoundState QtPlayerState() {
    return QtPlayer().state();
}

void PlayThroughQt(const QString& file) {
    QtPlayer().play(file);
}

void SetSoundPlayer(SoundPlayer* player) {
    installed = player;
}

void PlaySoundAsync(const QString& path) {
    // A path that fails the check plays the default sound instead of nothing.
    Sound().play(IsPlayableWave(path) ? path : QString());
}

} // namespace vgk
