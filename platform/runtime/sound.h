// Playing a wave file asynchronously, in the manner of the old "play this sound, do not wait"
// call: the call returns at once and the sound plays in this process (Qt Multimedia), never
// through a shell or a player program. A new sound replaces the one still playing.
//
// Only a regular, readable file that starts as a RIFF/WAVE file is played; anything else (an
// empty path, a missing file, a folder, a FIFO or device, which are never opened, a file of
// another format) plays the built-in default sound instead.
//
// The player in effect can be replaced (tests install a RecordingSoundPlayer); the default one
// uses QSoundEffect.
#pragma once

#include <QString>
#include <QStringList>

namespace vgk {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays the file (already checked to be a playable wave file), or the default sound when
    // `file` is empty.
    virtual void play(const QString& file) = 0;
};

// The URL of the built-in default sound (a Qt resource).
QString DefaultSoundUrl();

// Whether the path names a regular readable file whose first bytes are a RIFF/WAVE header.
// A path that is not a regular file is never opened.
bool IsPlayableWave(const QString& path);

// The player in effect: the one installed, else the Qt Multimedia player.
SoundPlayer& Sound();
// Installs a player (not owned); nullptr returns to the Qt Multimedia player.
void SetSoundPlayer(SoundPlayer* player);

// What the Qt Multimedia player holds: the source of its last sound, whether that sound is
// loaded and ready, whether it is playing (all empty or false before the first sound).
struct QtSoundState {
    QString source;
    bool ready = false;
    bool playing = false;
};
QtSoundState QtPlayerState();
// Plays through the Qt Multimedia player whatever player is installed.
void PlayThroughQt(const QString& file);

// Plays the wave file asynchronously, or the default sound when it is not a playable wave file.
void PlaySoundAsync(const QString& path);

// A player for tests: records what it was asked to play (the path, or "" for the default sound).
class RecordingSoundPlayer : public SoundPlayer {
public:
    RecordingSoundPlayer() { SetSoundPlayer(this); }
    ~RecordingSoundPlayer() override { SetSoundPlayer(nullptr); }
    RecordingSoundPlayer(const RecordingSoundPlayer&) = delete;
    RecordingSoundPlayer& operator=(const RecordingSoundPlayer&) = delete;
    void play(const QString& file) override { played.push_back(file); }
    QStringList played;
};

} // namespace vgk
