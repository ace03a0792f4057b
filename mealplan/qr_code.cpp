/*
 * Turns text into QR modules through libqrencode and cuts long text into pieces that each fit one
 * code. ZakodujQr copies the library's module bytes into a TQrKod, keeping only the low bit of
 * each as dark or light. UvolniQr frees the library's result on every path.
 */
#include "qr_code.h"

#include <qrencode.h>

#include <memory>

namespace {

struct UvolniQr {
    void operator()(QRcode* kod) const { QRcode_free(kod); }
};

// Where a piece of at most `najviac` bytes may end within a line: not inside
// a character's UTF-8 bytes.
std::size_t koniecZnaku(std::string_view text, std::size_t najviac) {
    std::size_t k = najviac;
    while (k > 0 && (static_cast<unsigned char>(text[k]) & 0xC0) == 0x80)
        --k;
    // When every byte back to the start is a continuation byte, the cut falls at najviac anyway,
    // so a piece is never empty and the cutting loop always ends.
    return k == 0 ? najviac : k;
}

} // namespace

std::optional<TQrKod> ZakodujQr(std::string_view text) {
    // Byte mode for any bytes, zeros included; version 0 picks the smallest.
    const std::unique_ptr<QRcode, UvolniQr> kod(QRcode_encodeData(
        static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()), 0, QR_ECLEVEL_M));
    if (!kod)
        return std::nullopt;
    TQrKod qr;
    qr.Strana = kod->width;
    qr.Moduly.resize(static_cast<std::size_t>(kod->width) * static_cast<std::size_t>(kod->width));
    for (std::size_t i = 0; i < qr.Moduly.size(); ++i)
        qr.Moduly[i] = (kod->data[i] & 1) != 0;
    return qr;
}

std::vector<std::string> RozdelNaKody(std::string_view text, std::size_t najviac) {
    std::vector<std::string> kody;
    std::string kus;
    while (!text.empty()) {
        const std::size_t zlom = text.find('\n');
        std::string_view riadok = text.substr(0, zlom == std::string_view::npos ? text.size() : zlom + 1);
        text.remove_prefix(riadok.size());
        // A line that would overflow the current piece closes that piece first. With najviac 10,
        // "ab\n" (3 bytes) followed by a 9-byte line makes two codes.
        if (!kus.empty() && kus.size() + riadok.size() > najviac) {
            kody.push_back(std::move(kus));
            kus.clear();
        }
        // Only a line longer than najviac by itself is cut here; what is left of it starts the
        // next piece.
        while (riadok.size() > najviac) {
            const std::size_t k = koniecZnaku(riadok, najviac);
            kody.emplace_back(riadok.substr(0, k));
            riadok.remove_prefix(k);
        }
        kus += riadok;
    }
    if (!kus.empty())
        kody.push_back(std::move(kus));
    return kody;
}
