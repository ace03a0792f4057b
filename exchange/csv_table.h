#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Tables as spreadsheets read and write them (RFC 4180): records separated
// by CR LF, LF or CR; fields by one separator byte; a field in double quotes
// may hold separators, line breaks and doubled quotes ("" for one).

// A record longer than this is no row of a table the program wrote or a
// person typed: the whole file is refused.
inline constexpr std::size_t NajdlhsiRiadokCsv = std::size_t{4} << 20;

// A field as it goes into a table with this separator: in quotes when it
// holds the separator, a quote, a line break, or blanks at either end.
void PridajPoleCsv(std::string& ciel, std::string_view pole, char oddelovac);

// A text a spreadsheet would run as a formula (it begins with "=", "+", "-",
// "@", a tab or a CR) gets an apostrophe before it; BezOchranyVzorca takes it
// away again from such a text, and only from such a text. A text that
// already begins with apostrophes before such a letter gets one more, so
// every text comes back whole.
std::string OchranVzorec(std::string_view text);
std::string_view BezOchranyVzorca(std::string_view text);

// The separator of a table: ';', ',' or a tab, whichever of them its header
// line (up to the first line break outside quotes) holds most often outside
// quotes; ';' when it holds none of them or as many of two.
char NajdiOddelovac(std::string_view bajty);

// Reads the records of a table one by one.
class TCitacCsv {
public:
    // `bajty` without a byte-order mark; they outlive the reader.
    TCitacCsv(std::string_view bajty, char oddelovac);

    enum class TStav {
        Zaznam,
        Koniec,
        // The record is longer than NajdlhsiRiadokCsv; reading stops.
        PrilisDlhy,
    };
    // The next record's fields. An empty line is a record of one empty
    // field. `neuzavrete` is set when a quoted field ran to the end of the
    // bytes without its closing quote.
    TStav Dalsi(std::vector<std::string>& polia, bool& neuzavrete);
    // The number of the record last read, from 1.
    std::size_t Cislo() const { return cislo_; }

private:
    std::string_view bajty_;
    char oddelovac_;
    // The bytes that end an unquoted field: the separator and line breaks.
    std::array<bool, 256> konciPole_{};
    std::size_t poz_ = 0;
    std::size_t cislo_ = 0;
};

// Whether the bytes are text as a table holds it: valid UTF-8 without NUL
// bytes.
bool JeTextUtf8(std::string_view bajty);

// The bytes without a UTF-8 byte-order mark at their start.
std::string_view BezZnackyPoradia(std::string_view bajty);
