#pragma once

#include <string>
#include <string_view>
#include <vector>

// The texts of the `<script type="application/ld+json">` elements of an
// HTML page, in the page's order, found by an HTML5 parser as a browser
// finds them.
std::vector<std::string> BlokyLdJson(std::string_view html);
