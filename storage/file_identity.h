#pragma once

#include <string>

// Which file a path names. A path may reach a file through symbolic links,
// its own or its folders', and through "." and ".."; the path of the file
// itself has none of them, so two paths name one file exactly when they lead
// to the same such path.

// The path of the file itself, absolute, every link followed. A path that
// leads to no file (nothing there, a dangling link) is only made absolute,
// its "." and ".." resolved as written.
std::string SkutocnaCesta(const std::string& cesta);

// Whether two paths name the same file, a link to it included; paths that
// lead to no file name the same one when they are the same made absolute.
bool JeTenIstySubor(const std::string& a, const std::string& b);

// The file a symbolic link at `cesta` leads to, as SkutocnaCesta gives it;
// empty when the path itself is no link (its folders may be).
std::string CielOdkazu(const std::string& cesta);
