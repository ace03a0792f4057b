#pragma once

#include "records.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

// A category list: singly linked, sorted by folded name, one node per folded
// name, with an index so that registering, finding and removing a name costs
// O(log N). Each node counts the records that carry its name. Records carry
// their node's name exactly, so a name is first looked up as it is, without
// folding: reading a file registers every record's category.
class ZoznamKategorii {
public:
    ZoznamKategorii() = default;
    ZoznamKategorii(const ZoznamKategorii&) = delete;
    ZoznamKategorii& operator=(const ZoznamKategorii&) = delete;
    ~ZoznamKategorii() { Vycisti(); }

    TKategoria* Prva() const { return prva_; }

    // Registers the name; gives back the existing node's name when one folds
    // alike, else an empty text.
    std::string Pridaj(std::string_view nazov);
    // Registers a non-empty name and returns its node, new or existing.
    TKategoria* Registruj(std::string_view nazov) { return vloz(nazov).first; }
    // The node whose name equals the text byte for byte, or nullptr.
    TKategoria* NajdiPresne(std::string_view nazov) const;
    // Removes the node of that exact name when no record uses it.
    void OdstranNepouzitu(std::string_view nazov);

    // A record took the node's name.
    static void Pouzi(TKategoria* uzol) {
        if (uzol)
            ++uzol->pouzitia_;
    }
    // A record gave up the category of that exact name; its node goes when no
    // record uses it any more.
    void Uvolni(std::string_view nazov);
    void Vycisti();

private:
    std::pair<TKategoria*, bool> vloz(std::string_view nazov);
    void odstran(TKategoria* uzol);

    TKategoria* prva_ = nullptr;
    // By folded name, in list order; and by the nodes' own names.
    std::map<std::string_view, TKategoria*, std::less<>> index_;
    std::unordered_map<std::string_view, TKategoria*> podlaNazvu_;
};
