#pragma once

#include <string>

// Reads a whole file into `obsah`. Returns 0, or the errno value of the open
// or read that failed (ENOENT when there is no such file); `obsah` is then
// empty. Only a regular file is read, a link followed to one: a folder gives
// EISDIR and a device or a pipe ChybaNieJeObycajnySubor (file_system.h) at
// once, without waiting for bytes. The buffer grows with what is actually read, so nothing in the
// file's content decides how much is allocated.
int PrecitajSubor(const std::string& cesta, std::string& obsah);
