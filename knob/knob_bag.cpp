// The Knob's property bag and its new-instance defaults: the user-control values, the frame,
// the fonts, the settings (value model, readout, mark, body, rotor), the annulars, captions and
// tic sets. Reading rebuilds the lists from blank records and ends with the full redraw; every
// key is a step of its own.
#include "knob/knob.h"
#include "knob/knob_lists.h"

#include "platform/control/property_bag.h"
#include "shared/frame_bag.h"
#include "shared/step_guard.h"

namespace vgk::knob {

// A count above its list's limit leaves the list as it was; one below 1 is kept as read and gives
// no list (no item key is read).
constexpr auto Below = schema::CountBelow::EmptyList;

namespace {

// The picture rows go through their setters, at their place among the keys.
void ReadSettings(const PropertyBag& bag, Knob& k) {
    for (const auto& row : KnobSettings().rows()) {
        if (row.role != schema::Role::PictureFile) {
            bag::ReadRow(bag, row, k);
            continue;
        }
        GuardedStep([&] {
            const QString path = bag.ReadProperty(row.name, row.def).toString();
            if (row.name == QLatin1String("MarkPictureFile"))
                k.put_MarkPictureFile(path);
            else if (row.name == QLatin1String("KnobPictureFile"))
                k.put_KnobPictureFile(path);
            else
                k.put_RotorPictureFile(path);
        });
    }
}

} // namespace

void Knob::InitProperties() {
    GuardedStep([this] { InitFrameDefaults(); });
    for (const auto& row : KnobSettings().rows())
        GuardedStep([&] {
            std::visit(
                [&](auto field) {
                    using T = std::decay_t<decltype(this->*field)>;
                    this->*field = schema::FromStored<T>(row.def, row.stored);
                },
                row.field);
        });
    GuardedStep([this] {
        AnnularNum = 0;
        CaptionNum = 0;
        TicNum = 1;
        FontNum = 1;
        std::vector<KnobAnnularRecord>().swap(Annulars);
        std::vector<CaptionRecord>().swap(Captions);
    });
    GuardedStep([this] { Tics.assign(1, DefaultTic()); });
    GuardedStep([this] { Fonts.assign(1, UserControl::get_Font()); });
}

void Knob::WriteProperties(PropertyBag& bag) {
    Host h = frameHost();
    bag::WriteUserControlValues(bag, h);
    bag::WriteFrameValues(bag, h);
    bag::WriteRows(bag, KnobSettings(), *this);
    schema::WriteList(bag, *this, AnnularList());
    bag::WriteCaptions(bag, h);
    bag::WriteFonts(bag, h);
    schema::WriteList(bag, *this, TicList());
}

void Knob::ReadProperties(PropertyBag& bag) {
    Host h = frameHost();
    // 1-4. The user-control values straight to the object; AutoRedraw, the background picture
    // through its setter, the other frame values without setters.
    bag::ReadUserControlValues(bag, h);
    bag::ReadFrameValues(bag, h);
    // 5. The font list.
    bag::ReadFonts(bag, h);
    // 6. The settings, the three pictures through their setters.
    ReadSettings(bag, *this);
    // 7-9. The lists from blank records.
    schema::ReadList(bag, *this, AnnularList(), Below);
    bag::ReadCaptions(bag, h);
    schema::ReadList(bag, *this, TicList(), Below);
    // 10. The full redraw.
    GuardedStep([this] { RedrawAll(); });
}

// ---- what the shared frame, font and caption code reaches -----------------------------------

void Knob::VisitFontRefs(const std::function<void(std::int32_t&)>& visit) {
    VisitListFontRefs(Tics, TicNum, &KnobTicRecord::NumberFontID, visit);
    VisitCaptionFontRefs(visit);
    visit(DigitalFontID);
}

void Knob::VisitPictures(const PictureVisitor& visit) {
    VisitFramePictures(visit);
    visit(KnobImage);
    visit(RotorImage);
    visit(MarkImage);
}

} // namespace vgk::knob
