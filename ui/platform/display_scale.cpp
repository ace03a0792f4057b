/*
 * Reads the display size from the settings file before Qt starts, keeps it for MierkaPriStarte,
 * and, unless it is the designed size, multiplies QT_SCALE_FACTOR by it.
 */
#include "ui/platform/display_scale.h"

#include "storage/settings_file.h"
#include "ui/platform/text_conversion.h"

#include <cmath>

namespace {

int& mierkaPriStarte() {
    static int mierka = ZakladnaMierka;
    return mierka;
}

} // namespace

QByteArray NasobokMierky(const QByteArray& zProstredia, int mierka) {
    bool dobre = false;
    double skala = zProstredia.trimmed().toDouble(&dobre);
    // Qt itself ignores a scale it cannot use; so does the product.
    if (!dobre || !std::isfinite(skala) || skala <= 0)
        skala = 1;
    // Scales in proportion to the designed size: an environment factor of 1.5 and a size twice
    // ZakladnaMierka give 3, written with up to six significant digits.
    return QByteArray::number(skala * mierka / ZakladnaMierka, 'g', 6);
}

void PouziMierkuZobrazenia(const QString& suborNastaveni) {
    TNajdeneNastavenia najdene;
    PrecitajSuborNastaveni(Utf8(suborNastaveni), najdene);
    const int mierka = najdene.Mierka.value_or(ZakladnaMierka);
    mierkaPriStarte() = mierka;
    if (mierka == ZakladnaMierka)
        return;
    qputenv("QT_SCALE_FACTOR", NasobokMierky(qgetenv("QT_SCALE_FACTOR"), mierka));
}

int MierkaPriStarte() {
    return mierkaPriStarte();
}
