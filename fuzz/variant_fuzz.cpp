// Every Variant conversion from a string: each gives a value or raises a run-time error
// (AutomationError), and a converted value converts back to text.
#include "fuzz/fuzz_support.h"

#include "platform/automation/errors.h"
#include "platform/automation/variant.h"

#include <QLocale>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vgk;
    // fromUtf8 replaces invalid sequences, so every byte string gives some text to convert.
    const QString text = QString::fromUtf8(fuzz::Bytes(data, size));
    // Each conversion runs under the C and the German default locale, whose decimal separators
    // differ ('.' and ',').
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)};
    for (const QLocale& locale : locales) {
        QLocale::setDefault(locale);
        const Variant v(text);
        // Neither the success nor the number is checked; the call only has to return.
        double number = 0;
        (void)ParseNumber(text, &number);
        fuzz::Try([&] { (void)v.isNumeric(); });
        fuzz::Try([&] { (void)v.toInteger(); });
        fuzz::Try([&] { (void)v.toLong(); });
        fuzz::Try([&] { (void)v.toByte(); });
        fuzz::Try([&] { (void)v.toSingle(); });
        fuzz::Try([&] { (void)v.toDouble(); });
        fuzz::Try([&] { (void)v.toCurrency(); });
        fuzz::Try([&] { (void)v.toBoolean(); });
        fuzz::Try([&] { (void)v.toBool(); });
        fuzz::Try([&] { (void)v.toString(); });
        fuzz::Try([&] {
            const double d = CDate(v);
            // Written as a negated range test so that a NaN from CDate also fails.
            if (!(d >= MinDateSerial && d <= MaxDateSerial))
                fuzz::Fail("CDate gave a value outside the Date range", QByteArray::number(d));
            (void)Variant::fromDate(d).toString();
        });
        // The value is changed to each listed type and then shown as text; a run-time error from
        // either step is caught by Try.
        for (VarType t : {vbInteger, vbLong, vbSingle, vbDouble, vbCurrency, vbDate, vbString,
                          vbBoolean, vbByte})
            fuzz::Try([&] { (void)v.changeType(t).toString(); });
    }
    // Restores the C locale so the German default set by the loop does not carry into the next
    // input.
    QLocale::setDefault(QLocale::c());
    return 0;
}
