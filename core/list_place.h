#pragma once

#include <cstdint>
#include <string_view>

class TDatabaza;

// Where a record stands in its list, so that the main window can keep the
// user's place when a save or a delete refills the lists. Positions count the
// visible records in list order (A-Z or Z-A by the order flag) from 0, as the
// list boxes show them.

// The position of the food or meal of this folded name; -1 when there is no
// such record or the list does not show it.
int32_t PoziciaPotraviny(const TDatabaza& databaza, std::string_view skladanyNazov);
int32_t PoziciaJedla(const TDatabaza& databaza, std::string_view skladanyNazov);

// The position of the place a record of this folded name held, once it is
// gone: the first visible record that follows that name in list order; when
// none follows, the last visible record; -1 when the list is empty. The name
// itself need not be in the database any more.
int32_t PoziciaZaPotravinou(const TDatabaza& databaza, std::string_view skladanyNazov);
int32_t PoziciaZaJedlom(const TDatabaza& databaza, std::string_view skladanyNazov);
