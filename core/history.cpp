#include "history.h"

THistoria::THistoria() {
    // Room for every step kept and the one that pushes out the oldest, so
    // that storing a step at the end of an operation cannot fail.
    kroky_.reserve(NajviacKrokov + 1);
}

std::string THistoria::PopisSpat() const {
    return MozeSpat() ? kroky_[pozicia_ - 1].Popis : std::string();
}

std::string THistoria::PopisZnova() const {
    return MozeZnova() ? kroky_[pozicia_].Popis : std::string();
}

TKrokHistorie* THistoria::VezmiSpat() {
    return MozeSpat() ? &kroky_[--pozicia_] : nullptr;
}

TKrokHistorie* THistoria::VezmiZnova() {
    return MozeZnova() ? &kroky_[pozicia_++] : nullptr;
}

void THistoria::Vymaz() {
    kroky_.clear();
    pozicia_ = 0;
    cista_.reset();
    otvoreny_.Zmeny.clear();
}

void THistoria::Rezervuj() {
    if (!Zaznamenava())
        return;
    std::vector<TZmena>& zmeny = otvoreny_.Zmeny;
    if (zmeny.size() == zmeny.capacity())
        zmeny.reserve(zmeny.empty() ? 4 : 2 * zmeny.size());
}

void THistoria::Zaznamenaj(TZmena zmena) noexcept {
    if (!Zaznamenava())
        return;
    try {
        otvoreny_.Zmeny.push_back(std::move(zmena));
    } catch (...) {
        // The data changed and the step cannot say so.
        stratena_ = true;
    }
}

void THistoria::Ukonci() noexcept {
    if (--hlbka_ > 0)
        return;
    if (stratena_) {
        // A change went unrecorded: no step before it matches the data any
        // more.
        stratena_ = false;
        otvoreny_ = {};
        Vymaz();
        return;
    }
    // Nothing recorded: the reader adds a whole file's records this way.
    if (otvoreny_.Zmeny.empty()) {
        otvoreny_.Popis.clear();
        return;
    }
    TKrokHistorie krok = std::move(otvoreny_);
    otvoreny_ = {};
    // The steps that could have been redone go, and with them the position
    // of the file when it was among them.
    if (cista_ && *cista_ > pozicia_)
        cista_.reset();
    kroky_.erase(kroky_.begin() + static_cast<std::ptrdiff_t>(pozicia_), kroky_.end());
    kroky_.push_back(std::move(krok));
    ++pozicia_;
    if (kroky_.size() > NajviacKrokov) {
        kroky_.erase(kroky_.begin());
        --pozicia_;
        // The state before the dropped step can no longer be reached.
        if (cista_ == 0u)
            cista_.reset();
        else if (cista_)
            --*cista_;
    }
}
