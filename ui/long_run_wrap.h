#pragma once

class QPlainTextEdit;

// A plain-text box wraps at word boundaries and breaks a word wider than the
// box anywhere. To find that a word does not fit, Qt measures it to its end
// once for every line it breaks it into, so a run of text with no place to
// break grows the work with its square: a pasted line of 1 MB without a blank
// holds the window for minutes. While the box holds a run longer than
// `NajdlhsiUsek` characters, every line breaks anywhere instead: the long run
// looks the same either way, and only words at the ends of other lines may be
// split. Once no such run is left, the box wraps at word boundaries again.
void ZalamujDlheUsekyKdekolvek(QPlainTextEdit& pole);

// The longest run without a place to break that the box still wraps at word
// boundaries: measuring it to its end for each of its lines is cheap.
inline constexpr int NajdlhsiUsek = 1000;
