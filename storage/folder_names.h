#pragma once

#include <string>
#include <vector>

// The names in the folder `priecinok`, in the order the system lists them,
// without "." and ".."; none when it cannot be read.
std::vector<std::string> NazvyVPriecinku(const std::string& priecinok);
