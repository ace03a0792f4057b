/*
 * Answers Qt's translation lookups from a fixed table of context, English source text and Slovak
 * text. translate compares the context and the source text byte for byte with each entry in table
 * order and returns the first match decoded from UTF-8. Anything unmatched gives an empty string,
 * which QTranslator's contract treats as not translated here, so the lookup goes on to other
 * translators and finally to the English source.
 */
#include "ui/platform/translation_gaps.h"

#include <cstring>

namespace {

// One table row: the Qt class's translation context, the source text exactly as Qt passes it,
// ampersand mnemonics included, and its replacement.
struct TPreklad {
    const char* kontext;
    const char* text;
    // UTF-8 bytes, decoded on each hit rather than stored as QString.
    const char* preklad;
};

// Qt's texts as its sources spell them, by the class that shows them.
constexpr TPreklad preklady[] = {
    // The buttons of every dialog box.
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "Save", "Uložiť"},
    {"QPlatformTheme", "Save All", "Uložiť všetko"},
    {"QPlatformTheme", "Open", "Otvoriť"},
    {"QPlatformTheme", "&Yes", "&Áno"},
    {"QPlatformTheme", "Yes to &All", "Áno pre &všetky"},
    {"QPlatformTheme", "&No", "&Nie"},
    {"QPlatformTheme", "N&o to All", "Ni&e pre všetky"},
    {"QPlatformTheme", "Abort", "Prerušiť"},
    {"QPlatformTheme", "Retry", "Skúsiť znova"},
    {"QPlatformTheme", "Ignore", "Ignorovať"},
    {"QPlatformTheme", "Close", "Zavrieť"},
    {"QPlatformTheme", "Cancel", "Zrušiť"},
    {"QPlatformTheme", "Discard", "Zahodiť"},
    {"QPlatformTheme", "Help", "Pomocník"},
    {"QPlatformTheme", "Apply", "Použiť"},
    {"QPlatformTheme", "Reset", "Obnoviť"},
    {"QPlatformTheme", "Restore Defaults", "Obnoviť predvolené"},

    // The kinds of entries that file name completion offers.
    {"QAbstractFileIconProvider", "Folder", "Priečinok"},
    {"QAbstractFileIconProvider", "Drive", "Jednotka"},

    // The print dialog.
    {"QPrintDialog", "All Pages", "Všetky strany"},
    {"QPrintDialog", "Odd Pages", "Nepárne strany"},
    {"QPrintDialog", "Even Pages", "Párne strany"},
    {"QPrintDialog", "Left to Right, Top to Bottom", "Zľava doprava, zhora nadol"},
    {"QPrintDialog", "Left to Right, Bottom to Top", "Zľava doprava, zdola nahor"},
    {"QPrintDialog", "Right to Left, Bottom to Top", "Sprava doľava, zdola nahor"},
    {"QPrintDialog", "Right to Left, Top to Bottom", "Sprava doľava, zhora nadol"},
    {"QPrintDialog", "Bottom to Top, Left to Right", "Zdola nahor, zľava doprava"},
    {"QPrintDialog", "Bottom to Top, Right to Left", "Zdola nahor, sprava doľava"},
    {"QPrintDialog", "Top to Bottom, Left to Right", "Zhora nadol, zľava doprava"},
    {"QPrintDialog", "Top to Bottom, Right to Left", "Zhora nadol, sprava doľava"},
    {"QPrintSettingsOutput", "Pages", "Strany"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: "
     "3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Strany alebo rozsahy strán oddelené čiarkami; rozsah sú dve čísla spojené pomlčkou. Napríklad 3,5-7,9 "
     "vytlačí strany 3, 5, 6, 7 a 9."},
    {"QPrintSettingsOutput", "Page Set:", "Výber strán:"},
    {"QPrintSettingsOutput", "Double Sided Printing", "Obojstranná tlač"},
    {"QPrintSettingsOutput", "Off", "Vypnutá"},
    {"QPrintSettingsOutput", "Long side binding", "Väzba na dlhšej strane"},
    {"QPrintSettingsOutput", "Short side binding", "Väzba na kratšej strane"},

    // Its properties.
    {"QPrintPropertiesDialog", "Printer Properties", "Vlastnosti tlačiarne"},
    {"QPrintPropertiesDialog", "Job Options", "Možnosti úlohy"},
    {"QPrintPropertiesWidget", "Advanced", "Rozšírené"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Niektoré možnosti si navzájom odporujú. Opravte ich, prosím."},
    {"QPageSetupWidget", "Custom", "Vlastná"},
    {"QPageSetupWidget", "Page Layout", "Rozloženie strán"},
    {"QPageSetupWidget", "Page order:", "Poradie strán:"},
    {"QPageSetupWidget", "Pages per sheet:", "Strán na hárok:"},
    {"QCupsJobWidget", "Job", "Úloha"},
    {"QCupsJobWidget", "Job Control", "Riadenie úlohy"},
    {"QCupsJobWidget", "Scheduled printing:", "Čas tlače:"},
    {"QCupsJobWidget", "Print Immediately", "Tlačiť hneď"},
    {"QCupsJobWidget", "Hold Indefinitely", "Pozdržať"},
    {"QCupsJobWidget", "Day (06:00 to 17:59)", "Cez deň (06:00 až 17:59)"},
    {"QCupsJobWidget", "Night (18:00 to 05:59)", "V noci (18:00 až 05:59)"},
    {"QCupsJobWidget", "Second Shift (16:00 to 23:59)", "Druhá zmena (16:00 až 23:59)"},
    {"QCupsJobWidget", "Third Shift (00:00 to 07:59)", "Tretia zmena (00:00 až 07:59)"},
    {"QCupsJobWidget", "Weekend (Saturday to Sunday)", "Cez víkend (sobota až nedeľa)"},
    {"QCupsJobWidget", "Specific Time", "V určený čas"},
    {"QCupsJobWidget", "Billing information:", "Údaje pre vyúčtovanie:"},
    {"QCupsJobWidget", "Job priority:", "Priorita úlohy:"},
    {"QCupsJobWidget", "Banner Pages", "Oddeľovacie strany"},
    {"QCupsJobWidget", "Start:", "Na začiatku:"},
    {"QCupsJobWidget", "End:", "Na konci:"},
    {"QCupsJobWidget", "None", "Žiadna"},
    {"QCupsJobWidget", "Standard", "Štandardná"},
    {"QCupsJobWidget", "Unclassified", "Neutajované"},
    {"QCupsJobWidget", "Confidential", "Dôverné"},
    {"QCupsJobWidget", "Classified", "Utajované"},
    {"QCupsJobWidget", "Secret", "Tajné"},
    {"QCupsJobWidget", "Top Secret", "Prísne tajné"},
};

} // namespace

// The disambiguation and plural count are ignored, so one entry answers every variant of its text.
QString TDoplnkyPrekladu::translate(const char* kontext, const char* text, const char*, int) const {
    // A null context or text matches no entry and is answered as unknown.
    if (!kontext || !text)
        return {};
    // A linear scan; matching is exact, so ("QPlatformTheme", "Cancel") gives "Zrušiť", while
    // "&Cancel" or the same text under another context finds nothing.
    for (const TPreklad& p : preklady)
        if (std::strcmp(p.kontext, kontext) == 0 && std::strcmp(p.text, text) == 0)
            return QString::fromUtf8(p.preklad);
    // Empty means not known here, letting Qt's own translation or the source text be used.
    return {};
}
