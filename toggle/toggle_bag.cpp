// The Toggle's defaults and its property bag: the four surface keys, the settings in their rows'
// order, and the two pictures exactly when Library is 99. Reading stores each key straight into
// its member, without range checks, setters or reports; a key that does not read or convert is
// skipped. Then the timers, the pictures and a full redraw, each step by itself.
#include "platform/automation/stdfont.h"
#include "platform/automation/stdpicture.h"
#include "platform/control/property_bag.h"
#include "shared/frame_bag.h"
#include "shared/step_guard.h"
#include "toggle/toggle.h"
#include "toggle/toggle_settings.h"

namespace vgk::toggle {

namespace {

const Variant NoPicture() {
    // An empty object reference, used as the default of the picture and icon keys. A missing key
    // therefore reads back as Nothing.
    return Variant(std::shared_ptr<Dispatchable>());
}

// A picture key: a picture object, or none for Nothing; anything else is not a picture and
// leaves the holder as it was.
void ReadPicture(const PropertyBag& bag, const QString& key, PictureHolder& holder) {
    GuardedStep([&] {
        // A value that is neither a picture nor Nothing returns early and leaves the holder as it
        // was. Nothing clears the holder.
        const Variant v = bag.ReadProperty(key, NoPicture());
        auto picture = std::dynamic_pointer_cast<StdPicture>(v.toObject());
        if (!picture && !v.isNothing()) return;
        holder.Picture = std::move(picture);
    });
}

} // namespace

void Toggle::InitProperties() {
    // Members are set directly, so no setter hooks, redraws or timer updates run here. Value,
    // Library's pictures and LibraryDescription are not touched, and the font is taken from the
    // ambient font in a step of its own.
    AutoRedraw = -1;
    GuardedStep([this] { UserControl::putref_Font(Ambient().get_Font()); });
    SoundEnabled = 0;
    ClickMode = 0;
    MouseControl = -1;
    Library = BlinkMode = BlinkRate = IsOnTimer = 0;
    Stretch = 0;
    BorderWidth = 0;
    BorderColor = ButtonFace;
    BorderLight = 0xFFFFFF;
    BorderShadow = ButtonShadow;
    InLineWidth = 0;
    InLineStyle = 1;
    OutLineWidth = 1;
    OutLineStyle = 1;
    OnSound.clear();
    OnCaptionX = OnCaptionY = 0.5;
    OnForeColor = 0;
    OnBackColor = ButtonFace;
    OnCaption = QStringLiteral("ON");
    OffSound.clear();
    OffCaptionX = OffCaptionY = 0.5;
    OffForeColor = 0;
    OffCaption = QStringLiteral("OFF");
    OffBackColor = ButtonFace;
}

void Toggle::ReadProperties(PropertyBag& bag) {
    const SettingSchema& s = ToggleSettings();
    // ReadOrder drives the loop. The surface keys and the two pictures are handled here, and every
    // other key goes through its schema row. A key that is in ReadOrder but not in the schema is
    // skipped. Library comes before OnPicture and OffPicture, so the picture tests see the value
    // just read.
    for (const QString& key : ReadOrder()) {
        if (key == QLatin1String("Enabled")) {
            // Enabled defaults to True when the key is absent.
            GuardedStep([&] { put_Enabled(bag.ReadProperty(key, Variant(true)).toBoolean()); });
        } else if (key == QLatin1String("Font")) {
            GuardedStep([&] {
                auto font = std::dynamic_pointer_cast<StdFont>(
                    bag.ReadProperty(key, Variant(std::static_pointer_cast<Dispatchable>(
                                              Ambient().get_Font())))
                        .toObject());
                // A value that is not a font leaves the current font in place.
                if (font) UserControl::putref_Font(std::move(font));
            });
        } else if (key == QLatin1String("MouseIcon")) {
            GuardedStep([&] {
                const Variant v = bag.ReadProperty(key, NoPicture());
                auto icon = std::dynamic_pointer_cast<StdPicture>(v.toObject());
                // This follows the same rule as ReadPicture: a picture or Nothing is applied, and
                // anything else is ignored.
                if (icon || v.isNothing()) putref_MouseIcon(std::move(icon));
            });
        } else if (key == QLatin1String("MousePointer")) {
            GuardedStep([&] {
                // The default pointer is 0.
                put_MousePointer(bag.ReadProperty(key, Variant(std::int16_t(0))).toInteger());
            });
        } else if (key == QLatin1String("OnPicture")) {
            // Picture keys are read only for custom pictures, matching WriteProperties.
            if (Library == LibraryCustom) ReadPicture(bag, key, imgON);
        } else if (key == QLatin1String("OffPicture")) {
            if (Library == LibraryCustom) ReadPicture(bag, key, imgOff);
        } else if (const auto* row = s.find(key)) {
            bag::ReadRow(bag, *row, *this);
        }
    }
    // Timers, pictures and redraw run in that order once every key is stored. For Library 99,
    // LoadLibraryPictures leaves the pictures just read in place; a built-in set replaces them.
    GuardedStep([this] { UpdateTimers(); });
    GuardedStep([this] { LoadLibraryPictures(); });
    GuardedStep([this] { RedrawToggle(); });
}

void Toggle::WriteProperties(PropertyBag& bag) {
    GuardedStep([&] {
        // Each key is written with the same default that ReadProperties uses, so the bag and the
        // read agree.
        bag.WriteProperty(QStringLiteral("Enabled"), Variant(get_Enabled()), Variant(true));
    });
    GuardedStep([&] {
        bag.WriteProperty(
            QStringLiteral("Font"), Variant(std::static_pointer_cast<Dispatchable>(get_Font())),
            Variant(std::static_pointer_cast<Dispatchable>(Ambient().get_Font())));
    });
    GuardedStep([&] {
        bag.WriteProperty(QStringLiteral("MouseIcon"),
                          Variant(std::static_pointer_cast<Dispatchable>(get_MouseIcon())),
                          NoPicture());
    });
    GuardedStep([&] {
        bag.WriteProperty(QStringLiteral("MousePointer"), Variant(get_MousePointer()),
                          Variant(std::int16_t(0)));
    });
    // The rows are written in the order they are declared in ToggleSettings.
    bag::WriteRows(bag, ToggleSettings(), *this);
    // Pictures are saved only while Library is 99; any other library rebuilds its pictures from
    // the set number.
    if (Library != LibraryCustom) return;
    GuardedStep([&] {
        bag.WriteProperty(QStringLiteral("OnPicture"),
                          Variant(std::static_pointer_cast<Dispatchable>(imgON.Picture)),
                          NoPicture());
    });
    GuardedStep([&] {
        bag.WriteProperty(QStringLiteral("OffPicture"),
                          Variant(std::static_pointer_cast<Dispatchable>(imgOff.Picture)),
                          NoPicture());
    });
}

} // namespace vgk::toggle
