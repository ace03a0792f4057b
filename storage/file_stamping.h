#pragma once

#include "core/file_stamp.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Stamping a file on disk: taking a file's stamp (TOdtlacokSuboru,
// core/file_stamp.h), and telling by one whether the file has changed since.

// The hash a stamp keeps of a file's bytes.
uint64_t HashObsahu(std::string_view obsah);

// The size, times and identity of the file at `cesta`, a link followed (and
// noted); the hash stays 0 for the caller that has the bytes to fill it in.
// Nothing when the file cannot be looked at.
std::optional<TOdtlacokSuboru> VlastnostiSuboru(const std::string& cesta);

// The whole stamp of the file at `cesta`, its bytes hashed piece by piece as
// they are read, so a large file never sits in memory. Nothing when it is not
// a regular file or cannot be read; `chyba` gets the errno value or one of
// the program's own reasons (file_system.h).
std::optional<TOdtlacokSuboru> ZistiOdtlacok(const std::string& cesta, int* chyba = nullptr);

enum class TZmenaSuboru {
    Nezmeneny,
    // Gone from its folder, no longer a regular file, or other bytes than
    // those remembered.
    Zmeneny,
    // It could not be read, or its folder is gone too: whether someone
    // changed it is unknown, and a save reports its own failure.
    Nezistitelna,
};

// Whether the file at `cesta` still holds what `zapamatany` describes. The
// same size, times and identity answer at once, without reading it; when one
// of them differs, the bytes decide, so a file that was only touched or
// copied over with the same content has not changed. A symbolic link where
// none was, or one that leads elsewhere now, is a change whatever it leads
// to.
TZmenaSuboru PorovnajSoSuborom(const TOdtlacokSuboru& zapamatany, const std::string& cesta);
