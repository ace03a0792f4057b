#pragma once

#include <string>
#include <string_view>

// The record name behind a list item's text: the text cut at its first
// " !!!" (the mark), then, for a food list that shows quantities, cut at its
// last " | " (the quantity and unit). The cross filters look records up by it.
std::string NazovZPolozky(std::string_view polozka, bool sMnozstvom);
