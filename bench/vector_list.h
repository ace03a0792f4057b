#pragma once

#include "core/list_views.h"

#include <string>
#include <utility>
#include <vector>

// A list that keeps its items as plain texts: the yardstick a fill into the
// real window is measured against, and the cheapest place to fill into.
class TZoznamVektor final : public TZoznamPoloziek {
public:
    std::vector<std::string> polozky;

    void VymazPolozky() override { polozky.clear(); }
    void PridajPolozku(const std::string& text) override { polozky.push_back(text); }
    void PridajPolozku(std::string&& text) override { polozky.push_back(std::move(text)); }
};
