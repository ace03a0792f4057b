#pragma once

// Reads QR codes from a grey picture as a phone's camera would, with zbar's
// decoder: the tests' own check that a code says what it should.

#include <zbar.h>

#include <cstdint>
#include <string>
#include <vector>

// One byte per pixel, 0 black to 255 white, row by row. The texts of every
// code found, as raw bytes.
inline std::vector<std::string> PrecitajQr(const std::vector<uint8_t>& pixely, int sirka, int vyska) {
    // Its C interface, which C++ sees in this namespace.
    using namespace zbar;
    zbar_image_scanner_t* citac = zbar_image_scanner_create();
    zbar_image_scanner_set_config(citac, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(citac, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    // The bytes as the code holds them, without a guess at their charset.
    zbar_image_scanner_set_config(citac, ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
    zbar_image_t* obraz = zbar_image_create();
    zbar_image_set_format(obraz, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(obraz, static_cast<unsigned>(sirka), static_cast<unsigned>(vyska));
    zbar_image_set_data(obraz, pixely.data(), pixely.size(), nullptr);
    std::vector<std::string> texty;
    if (zbar_scan_image(citac, obraz) > 0)
        for (const zbar_symbol_t* s = zbar_image_first_symbol(obraz); s; s = zbar_symbol_next(s))
            texty.emplace_back(zbar_symbol_get_data(s), zbar_symbol_get_data_length(s));
    zbar_image_destroy(obraz);
    zbar_image_scanner_destroy(citac);
    return texty;
}
