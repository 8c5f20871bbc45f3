// A sound file: IsPlayableWave takes exactly the regular files that start as RIFF/WAVE, and
// PlaySoundAsync plays such a file, the default sound for any other.
#include "fuzz/fuzz_support.h"

#include "platform/runtime/sound.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vgk;
    static QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/sound.wav");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) fuzz::Fail("cannot write");
        f.write(fuzz::Bytes(data, size));
    }
    const bool wave =
        size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0;
    if (IsPlayableWave(path) != wave) fuzz::Fail("a file taken for a wave by another rule");
    RecordingSoundPlayer player;
    PlaySoundAsync(path);
    if (player.played != QStringList{wave ? path : QString()})
        fuzz::Fail("a file played by another rule");
    if (IsPlayableWave(dir.path())) fuzz::Fail("a folder taken for a wave");
    return 0;
}
