/*
 * Maps a built-in picture set number to its name and, through the header's resource numbering, to
 * a loaded picture. Set numbers outside 1 to PictureSetCount give an empty name or nullptr. Sets
 * up to LastIconSet are wrapped as icons and later ones as bitmaps.
 */
#include "toggle/picture_sets.h"

#include "platform/automation/stdpicture.h"

#include <QImage>

#include <array>

namespace vgk::toggle {

namespace {

// Indexed by set - 1, so set 1 reads the first name and set 43 reads kNames[42].
constexpr std::array<const char*, PictureSetCount> kNames = {
    "RedLamp",       "GreenLamp",      "BlueLamp",       "YellowLamp",     "RedLED1",
    "RedLED2",       "GreenLED1",      "GreenLED2",      "BlueLED1",       "BlueLED2",
    "YellowLED1",    "YellowLED2",     "Switch1",        "Switch2",        "Switch3",
    "Switch4",       "Switch5",        "BigRedLED",      "BigGreenLED",    "BigBlueLED",
    "Power Switch1", "Power Switch2",  "Power Switch3",  "Power Switch4",  "Power Switch5",
    "Power Switch6", "Power Switch7",  "Power Switch8",  "Power Switch9",  "Power Switch10",
    "Knob Switch1",  "Knob Switch2",   "Knob Switch3",   "Knob Switch4",   "Knob Switch5",
    "Toggle1",       "Toggle2",        "Toggle3",        "Toggle4",        "Toggle5",
    "Toggle6",       "Toggle7",        "Toggle8",
};

} // namespace

QString PictureSetName(std::int32_t set) {
    // This range check is what keeps the set - 1 index inside the table.
    if (set < 1 || set > PictureSetCount) return {};
    return QString::fromLatin1(kNames[std::size_t(set - 1)]);
}

QString PictureResourcePath(std::int32_t id) {
    // For example, set 3's On picture is id 6, which gives ":/vgkToggle/pictures/6.png".
    return QStringLiteral(":/vgkToggle/pictures/%1.png").arg(id);
}

std::shared_ptr<StdPicture> LoadSetPicture(std::int32_t set, bool on) {
    if (set < 1 || set > PictureSetCount) return nullptr;
    QImage image(PictureResourcePath(PictureResourceId(set, on)));
    // A missing or unreadable resource leaves the QImage null, and that is reported as nullptr
    // rather than as an empty picture.
    if (image.isNull()) return nullptr;
    return StdPicture::create(std::move(image), set <= LastIconSet ? vbPicTypeIcon : vbPicTypeBitmap);
}

} // namespace vgk::toggle
